#pragma once
// The pieces every picture of the generator is painted with: the palette
// schemes, the shared backdrop and a shadowed white label.
#include <string>

#include "raster.h"
#include "rng.h"

namespace assetgen::detail {

struct Scheme {
    raster::Rgba base, deep, light;
};

Scheme schemeOf(int index);
Scheme greyScheme();
// Gradient, blurred discs, a few crisp shapes and a vignette over the canvas.
void paintBackdrop(raster::Canvas& cv, const Scheme& sc, Rng& rng);
// White text with a soft shadow, centred at (cx, cy), fitting maxW x maxH.
void drawLabel(raster::Canvas& cv, const std::string& text, float cx, float cy, float maxW, float maxH,
               bool tight = true);

}  // namespace assetgen::detail
