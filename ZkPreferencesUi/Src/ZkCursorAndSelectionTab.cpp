/*
 * Builds a preference page from pairs of objects: a value proxy that reads and writes one setting,
 * and an editor that shows it. The constructor calls createControls, which has a method build each
 * group box and then arranges the boxes in a top row and two columns. Most rows go through
 * checkBox or sizeWithPreview, which register the editor with addValueEditor and return its layout
 * for the group to place. Settings live either in named system variables or directly in the host's
 * prefs record, and the proxy class chosen decides which.
 */
#include "ZkCursorAndSelectionTab.h"

#include "ZkValueEditorCrosshair.h"
#include "ZkValueEditorPreview.h"
#include "ZkValueProxyStore.h"

#include <Zkx.h>
#include <ZkxUiWidgets.h>
#include <zkprefs.h>

#include <stdexcept>

namespace {

// Stretch factors count only relative to others in the same layout, so the size of this number has
// no meaning in pixels.
constexpr int kStretch = 100;

// The autosnap marker size lives in the host's preference record, 16 bits wide.
class ApertureSizeValueProxy : public ZkValueProxyInteger {
public:
    // The range is 0 to 20, far inside what a short can hold. Keep any new upper limit at 32767 or
    // below, because the cast in setValue would alter larger numbers: 40000 would be stored as
    // -25536.
    ApertureSizeValueProxy() : ZkValueProxyInteger(0, 20) {}
    int getValue() const override { return prefs.nAutoSnapMarkerSize; }
    // Its slider keeps the value within range.
    void setValue(const int& value) override { prefs.nAutoSnapMarkerSize = short(value); }
};

// Collects what the two sliders on this page have in common. Both the single step and the page
// step are 1, so a page movement also changes the value by one unit.
ZkSliderSettings sliderSettings(quint32 flags, const QString& caption, const QString& unit, const QString& minText,
                                const QString& maxText, int width)
{
    ZkSliderSettings settings;
    settings.flags = flags;
    settings.caption = caption;
    settings.unit = unit;
    settings.minText = minText;
    settings.maxText = maxText;
    settings.width = width;
    settings.step = 1;
    settings.pageStep = 1;
    return settings;
}

} // namespace

ZkCursorAndSelectionTab::ZkCursorAndSelectionTab(QWidget* parent) : ZkPreferencePage(tr("Cursor & Selection"), parent)
{
    setWhatsThis(QStringLiteral("ApplicationPreferencesDialog_CursorAndSelectionTab"));
    // A virtual call made in a constructor runs this class's version, even for an object of a
    // derived class. On failure the exception leaves the page unconstructed: its own destructor
    // does not run, but the base class is destroyed and takes the child widgets with it.
    if (!createControls())
        throw std::exception();
}

QString ZkCursorAndSelectionTab::getIconName() const { return QStringLiteral("CursorPage"); }

// Groups are built, and so written on OK, in this order; they are shown in another.
bool ZkCursorAndSelectionTab::createControls()
{
    ZkxUiGroupBox* selectionModes = createSelectionModesGroup();
    ZkxUiGroupBox* selectionTool = createSelectionToolGroup();
    // Null in the QS edition, so the Z field setting gets no editor there. The pointer is tested
    // again below before the group is placed.
    ZkxUiGroupBox* dynamicInput = Zkx::isQS() ? nullptr : createDynamicInputGroup();
    ZkxUiGroupBox* preview = createPreviewGroup();
    ZkxUiGroupBox* grips = createGripsGroup();
    ZkxUiGroupBox* autosnapMarker = createAutosnapMarkerGroup();

    // The columns are created without a parent; they get one when addLayout puts them into the
    // bottom row, and that row when it joins the page layout.
    auto* left = new ZkxUiVBoxLayout;
    left->addWidget(selectionTool);
    left->addSpacing(5);
    left->addWidget(autosnapMarker);
    left->addSpacing(5);
    left->addStretch(kStretch);
    auto* right = new ZkxUiVBoxLayout;
    right->addWidget(preview);
    right->addSpacing(5);
    right->addWidget(grips);
    right->addSpacing(5);
    if (dynamicInput) {
        right->addWidget(dynamicInput);
        right->addStretch(kStretch);
    } else {
        right->addStretch(3 * kStretch);
    }

    auto* top = new ZkxUiHBoxLayout;
    top->setContentsMargins(5, 5, 5, 0);
    top->addWidget(selectionModes);
    auto* bottom = new ZkxUiHBoxLayout;
    bottom->setContentsMargins(0, 0, 0, 0);
    bottom->addLayout(left);
    bottom->addLayout(right);
    // Passing this installs the layout on the page. A widget can have only one layout, so
    // createControls must run once per page.
    auto* page = new ZkxUiVBoxLayout(this);
    page->addLayout(top);
    page->addLayout(bottom);
    return true;
}

ZkxUiGroupBox* ZkCursorAndSelectionTab::createSelectionModesGroup()
{
    auto* group = new ZkxUiGroupBox(tr("Selection Modes"), this);
    auto* row = new ZkxUiHBoxLayout(group);
    // The two numbers are the ticked and the unticked value. Here they are reversed compared with
    // the other boxes: ticked stores 0, which makes Shift necessary for adding, and unticked
    // stores 2.
    row->addLayout(checkBox(new ZkValueProxyBoolSysVar(QStringLiteral("PICKADD"), 0, 2),
                            tr("Use Shift key to add to selection")));
    row->addStretch(kStretch);
    // With VALUE_BIT the 4 is a bit within the variable, not its whole value, so the other bits
    // survive. A PICKAUTO of 1 becomes 5 when ticked and returns to 1 when cleared.
    row->addLayout(checkBox(new ZkValueProxyBoolSysVar(QStringLiteral("PICKAUTO"), 4, ZkValueProxyBoolSysVar::VALUE_BIT),
                            tr("Allow press and drag for Lasso")));
    row->addStretch(kStretch);
    return group;
}

ZkxUiGroupBox* ZkCursorAndSelectionTab::createSelectionToolGroup()
{
    auto* group = new ZkxUiGroupBox(tr("Selection Tool"), this);
    auto* box = new ZkxUiVBoxLayout(group);
    // Unlike the other editors on the page, this one is given no proxy.
    box->addLayout(addValueEditor(new ZkValueEditorCrosshair(this))->getLayout());
    return group;
}

ZkxUiGroupBox* ZkCursorAndSelectionTab::createDynamicInputGroup()
{
    auto* group = new ZkxUiGroupBox(tr("3D Modeling Dynamic Input"), this);
    auto* box = new ZkxUiVBoxLayout(group);
    // The proxy keeps to the address of the field, so prefs must outlive it; the value goes to the
    // record and not to a system variable.
    box->addLayout(checkBox(new ZkValueProxyBoolRef(&prefs.bDynInputShowZField), tr("Show Z field for pointer input")));
    box->addStretch(kStretch);
    return group;
}

ZkxUiGroupBox* ZkCursorAndSelectionTab::createPreviewGroup()
{
    auto* group = new ZkxUiGroupBox(tr("Preview"), this);
    auto* box = new ZkxUiVBoxLayout(group);
    box->addLayout(checkBox(new ZkValueProxyBoolSysVar(QStringLiteral("COMMANDPREVIEW"), 1, 0), tr("Command preview")));
    box->addStretch(kStretch);
    return group;
}

// The grip settings are independent: "Enable grips" disables none of the others.
ZkxUiGroupBox* ZkCursorAndSelectionTab::createGripsGroup()
{
    auto* group = new ZkxUiGroupBox(tr("Grips"), this);
    auto* box = new ZkxUiVBoxLayout(group);
    box->addLayout(checkBox(new ZkValueProxyBoolSysVar(QStringLiteral("GRIPS"), 2, 0), tr("Enable grips")));
    box->addLayout(checkBox(new ZkValueProxyBoolSysVar(QStringLiteral("GRIPBLOCK"), 1, 0), tr("Enable grips with Blocks")));
    box->addLayout(checkBox(new ZkValueProxyBoolSysVar(QStringLiteral("GRIPTIPS"), 1, 0), tr("Enable grips tips")));
    box->addSpacing(5);

    // The prefix and postfix surround the number, so the row reads as one sentence, for example
    // "Limit grip display to 100 selected objects". The lowest limit that can be set is 1.
    auto* limit = new ZkValueProxyIntegerSysVar(QStringLiteral("GRIPOBJLIMIT"), 1, 32767);
    limit->setPrefix(tr("Limit grip display to"));
    limit->setPostfix(tr("selected objects"));
    box->addLayout(addValueEditor(new ZkValueEditorInteger(limit, this))->getLayout(), kStretch);
    box->addSpacing(5);

    auto* size = new ZkValueProxyIntegerSysVar(QStringLiteral("GRIPSIZE"), 1, 255);
    size->setSliderSettings(sliderSettings(ZkSliderSettings::Caption | ZkSliderSettings::MinLabel
                                               | ZkSliderSettings::MaxLabel | ZkSliderSettings::EditBox,
                                           tr("Grip size"), tr("px"), QString(), QString(), 200));
    // Editor and preview receive the same proxy object, so the preview draws the size that the
    // editor is changing. A second proxy for GRIPSIZE would break that link.
    box->addLayout(sizeWithPreview(size, new ZkGripSizePreview(size, this)));
    box->addSpacing(5);
    box->addStretch(0);
    return group;
}

ZkxUiGroupBox* ZkCursorAndSelectionTab::createAutosnapMarkerGroup()
{
    auto* group = new ZkxUiGroupBox(tr("Autosnap Marker"), this);
    auto* box = new ZkxUiVBoxLayout(group);
    // Needs its own proxy class because the marker size is a 16-bit field in prefs, while GRIPSIZE
    // is reached by name as a system variable.
    auto* size = new ApertureSizeValueProxy;
    size->setSliderSettings(sliderSettings(ZkSliderSettings::Caption | ZkSliderSettings::MinLabel
                                               | ZkSliderSettings::MaxLabel,
                                           tr("Marker size"), QString(), tr("smaller"), tr("larger"), 240));
    box->addSpacing(5);
    box->addLayout(sizeWithPreview(size, new ZkAutosnapMarkerSizePreview(size, this)));
    box->addSpacing(5);
    return group;
}

QLayout* ZkCursorAndSelectionTab::checkBox(ZkValueProxy* proxy, const QString& text)
{
    // The text is set before the editor is created, so it is already there if the editor's
    // constructor reads it.
    proxy->setPostfix(text);
    return addValueEditor(new ZkValueEditorBool(proxy, this))->getLayout();
}

QLayout* ZkCursorAndSelectionTab::sizeWithPreview(ZkValueProxyInteger* proxy, ZkBasePreview* preview)
{
    auto* editor = addValueEditor(new ZkValueEditorPreview(proxy, preview, this));
    // The signal carries no value, so the preview has to take the new size from the proxy it was
    // built with. SIGNAL and SLOT names are matched at run time: after a rename the code still
    // compiles, but the preview stops following the slider.
    connect(editor, SIGNAL(valueChanged()), preview, SLOT(onSizeValueChanged()));
    return editor->getLayout();
}
