// Refreshes of the drawing views after the display colours changed.
#pragma once

#include "zkwin.h"

// Redraws every view at its current scale, regenerating it and taking up its background
// again as the flags ask.
void dsscale(bool regenerate, bool background);

class ViewportBackground {
public:
    static void UpdateParallelBackground(DWORD color);
    // The perspective backdrop: the sky gradient, the earth gradient, then the ground gradient.
    static void UpdatePerspectiveBackground(DWORD skyZenith, DWORD skyHorizon, DWORD earthAzimuth,
                                            DWORD earthZenith, DWORD groundOrigin, DWORD groundHorizon);
};
