// Libraries opened on first use: a present library fills its table, a missing library or symbol leaves the
// table unusable with a warning instead of crashing the caller.
#include <cmath>

#include <gtest/gtest.h>

#include "platform/LazyLibrary.h"
#include "platform/Log.h"
#include "tests/support/LogCapture.h"

extern "C" double plat_lazy_test_absent_function(double);  // declared only: never defined anywhere

namespace {

#define MATH_OK(X) X(cos) X(sqrt)
PLAT_LAZY_API(MathApi, "libm.so.6", MATH_OK)
#define MATH_MISSING(X) X(cos) X(plat_lazy_test_absent_function)
PLAT_LAZY_API(MathMissingApi, "libm.so.6", MATH_MISSING)
PLAT_LAZY_API(AbsentLibraryApi, "libplat-no-such-library.so.9", MATH_OK)

TEST(LazyLibrary, TableFilledFromAPresentLibrary) {
  const MathApi* m = MathApi::Get();
  ASSERT_NE(m, nullptr);
  EXPECT_DOUBLE_EQ(m->sqrt(2.25), 1.5);
  EXPECT_DOUBLE_EQ(m->cos(0.0), 1.0);
  EXPECT_EQ(MathApi::Get(), m);  // loaded once
}

TEST(LazyLibrary, MissingLibraryOrSymbolLeavesNoTable) {
  LogCapture log;
  EXPECT_EQ(AbsentLibraryApi::Get(), nullptr);
  EXPECT_TRUE(log.Has(plat::LogType::Warning, "libplat-no-such-library.so.9 could not be loaded"));
  EXPECT_EQ(MathMissingApi::Get(), nullptr);
  EXPECT_TRUE(log.Has(plat::LogType::Warning, "lacks plat_lazy_test_absent_function"));

  plat::LazyLibrary lib("libplat-no-such-library.so.9");
  EXPECT_FALSE(lib.Open());
  EXPECT_FALSE(lib.error().empty());
  EXPECT_EQ(lib.Symbol("cos"), nullptr);
}

}  // namespace
