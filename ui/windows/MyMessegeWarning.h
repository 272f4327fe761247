// Desktop stand-in for a native warning box: shows nothing and answers 0.
#pragma once

#include <string>

class MyMessegeWarning {
 public:
  static int MessageBox(void* Hwnd, const std::string& text, const std::string& Cation, unsigned int iType) {
    return 0;
  }
};
