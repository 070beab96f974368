/*
 * Builds the page for display resolution out of value proxies and editors. Each setting gets a
 * proxy that reads and writes the host, a caption put on it by withPrefix, and an editor
 * registered through addValueEditor. Registration order and display order are separate: the create
 * functions register first and then hand the finished layouts to groupOf in the order they should
 * appear. The constructor does all this through createControls, so the page is complete when it
 * returns.
 */
#include "ZkSettingsTab.h"

#include "ZkValueEditorFloat.h"
#include "ZkValueEditorSlider.h"
#include "ZkValueProxyStore.h"

#include <Zkx.h>
#include <zkdb.h>
#include <zked.h>

#include <stdexcept>

namespace {

constexpr int kQSPadding = 400;

// The circle sides of the current viewport. A change regenerates the drawing first.
class CircleResolution : public ZkValueProxyInteger {
public:
    // The upper limit also protects the cast to short in setValue: 20000 still fits below 32767.
    CircleResolution() : ZkValueProxyInteger(1, 20000) {}

    int getValue() const override { return zkedGetCurVportCircleSides(); }

    void setValue(const int& value) override
    {
        // An out-of-range value is dropped, not clamped: 0 or 20001 leaves the viewport as it was.
        // An unchanged value returns here too, which spares the regeneration.
        if (value < getMinValue() || value > getMaxValue() || value == getValue())
            return;
        csregen();
        zkedSetCurVportCircleSides(short(value));
    }
};

ZkSliderSettings resolutionSliderSettings()
{
    // The integer sliders use these settings as they are; the 3D smoothness slider takes a copy
    // and adds its own limit texts.
    ZkSliderSettings settings;
    settings.flags = ZkSliderSettings::MinLabel | ZkSliderSettings::MaxLabel | ZkSliderSettings::EditBox;
    settings.width = 200;
    settings.step = 1;
    settings.pageStep = 1;
    return settings;
}

// Returns the same pointer in its concrete type, so a proxy can be made and captioned within one
// expression and the caller can still reach members such as setSliderSettings.
template <class Proxy>
Proxy* withPrefix(Proxy* proxy, const QString& prefix)
{
    proxy->setPrefix(prefix);
    return proxy;
}

// `first` is shown above `second`, and the new group's layout takes both over.
ZkxUiGroupBox* groupOf(const QString& title, QWidget* page, QLayout* first, QLayout* second)
{
    auto* group = new ZkxUiGroupBox(title, page);
    auto* box = new ZkxUiVBoxLayout(group);
    box->setContentsMargins(5, 5, 20, 5);
    box->addLayout(first);
    box->addSpacing(5);
    box->addLayout(second);
    box->addStretch(100);
    return group;
}

} // namespace

ZkSettingsTab::ZkSettingsTab(QWidget* parent) : ZkPreferencePage(tr("Document Settings"), parent)
{
    setWhatsThis(QStringLiteral("ApplicationPreferencesDialog_DocumentSettingsTab"));
    // The virtual call runs this class's own version, since construction has got no further than
    // this class.
    if (!createControls())
        throw std::exception();
}

QString ZkSettingsTab::getIconName() const { return QStringLiteral("DocumentsPage"); }

bool ZkSettingsTab::createControls()
{
    auto* firstRow = new ZkxUiHBoxLayout;
    firstRow->addWidget(create2DResolutionGroup());
    firstRow->addSpacing(5);
    firstRow->addSpacing(5);
    if (!Zkx::isQS())
        firstRow->addWidget(create3DResolutionGroup());

    auto* note = new ZkxUiLabel(noteText(), this);
    note->setTextFormat(Qt::PlainText);  // it names the drawing's file
    note->setWordWrap(true);
    auto* secondRow = new ZkxUiHBoxLayout;
    secondRow->addWidget(note);

    // Both rows get the same padding at the right, so the note stays in line with the single group
    // above it.
    if (Zkx::isQS()) {
        firstRow->addSpacing(kQSPadding);
        secondRow->addSpacing(kQSPadding);
    }
    auto* page = new ZkxUiVBoxLayout(this);
    page->addLayout(firstRow);
    page->addLayout(secondRow);
    page->addStretch(100);
    return true;
}

// Circle smoothness is written before the polyline segments, though shown below them.
ZkxUiGroupBox* ZkSettingsTab::create2DResolutionGroup()
{
    const ZkSliderSettings settings = resolutionSliderSettings();
    auto* circles = addValueEditor(new ZkValueEditorSlider(
        withPrefix(new CircleResolution, tr("Arc & circle smoothness:")), settings, this, nullptr, 0));
    auto* segments = addValueEditor(new ZkValueEditorSlider(
        withPrefix(new ZkValueProxyIntegerSysVar(QStringLiteral("SPLINESEGS"), 1, 32767),
                   tr("Polyline curve segments:")),
        settings, this, nullptr, 0));
    return groupOf(tr("2D Display Resolution"), this, segments->getLayout(), circles->getLayout());
}

// Smoothness is written before the contour lines, though shown below them.
ZkxUiGroupBox* ZkSettingsTab::create3DResolutionGroup()
{
    auto* facets = withPrefix(new ZkValueProxyFloatSysVar(QStringLiteral("FACETRES"), 0.01, 10.0),
                              tr("Smoothness for 3D printing rendering:"));
    // These settings reach the editor through the proxy, unlike those of the integer sliders,
    // which are passed to the editor's constructor.
    ZkSliderSettings facetSettings = resolutionSliderSettings();
    facetSettings.minText = tr("0.01");
    facetSettings.maxText = tr("10.00");
    facets->setSliderSettings(facetSettings);
    auto* smoothness = addValueEditor(new ZkValueEditorFloat(facets, this, nullptr, true, 0));
    auto* contours = addValueEditor(new ZkValueEditorSlider(
        withPrefix(new ZkValueProxyIntegerSysVar(QStringLiteral("ISOLINES"), 0, 2047), tr("Contour lines per surface:")),
        resolutionSliderSettings(), this, nullptr, 0));
    return groupOf(tr("3D display resolution"), this, contours->getLayout(), smoothness->getLayout());
}

// The name is read when the controls are built, so the label does not follow a later change of
// document. Without a document the sentence stays, with an empty name.
QString ZkSettingsTab::noteText() const
{
    const ZkApDocManager* manager = zkDocManagerPtr();
    const ZkApDocument* document = manager ? manager->curDocument() : nullptr;
    const QString fileName = document ? Zkx::StrConvert(document->fileName()) : QString();
    return tr("The above settings are stored in the current active file ") + fileName
        + tr(", if you wish to make these changes defaults for a particular template open the template file, "
             "change the above settings and save the template.");
}
