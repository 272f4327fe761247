// SDL_image, loaded on the first picture decoded or saved.
#pragma once

#include <SDL_image.h>

#include "platform/LazyLibrary.h"

namespace plat::render {

#define PLAT_IMAGE_FUNCTIONS(X) X(IMG_LoadPNG_RW) X(IMG_LoadJPG_RW) X(IMG_SavePNG)
PLAT_LAZY_API(ImageApi, PUZZLE_SDL_IMAGE_SONAME, PLAT_IMAGE_FUNCTIONS)

}  // namespace plat::render
