// The views have no pictures of their own here; each refresh is a notification, which the
// demo host answers by repainting from the colour record.
#include "host_p.h"
#include "zkdb.h"
#include "zkviewport.h"

namespace {

QString flag(bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); }

QString hex(DWORD color) { return QStringLiteral("%1").arg(color, 6, 16, QLatin1Char('0')); }

} // namespace

using namespace zkhost::detail;

void dsscale(bool regenerate, bool background) { logCall("dsscale", {flag(regenerate), flag(background)}); }

void ViewportBackground::UpdateParallelBackground(DWORD color)
{
    logCall("ViewportBackground::UpdateParallelBackground", {hex(color)});
}

void ViewportBackground::UpdatePerspectiveBackground(DWORD skyZenith, DWORD skyHorizon, DWORD earthAzimuth,
                                                     DWORD earthZenith, DWORD groundOrigin, DWORD groundHorizon)
{
    logCall("ViewportBackground::UpdatePerspectiveBackground",
            {hex(skyZenith), hex(skyHorizon), hex(earthAzimuth), hex(earthZenith), hex(groundOrigin),
             hex(groundHorizon)});
}

void ZkDisplay::UpdateAllViewportsBackgroundColor() { logCall("ZkDisplay::UpdateAllViewportsBackgroundColor"); }
