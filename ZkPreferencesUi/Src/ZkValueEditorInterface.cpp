/*
 * Builds a grid with one theme box and up to nine colour boxes, and passes a picked colour to the
 * host at once. A table supplies each colour row's label, proxy factory, choices and slot, and the
 * Row value that indexes it also indexes the arrays of boxes, proxies and saved colours. A pick
 * travels from the colour editor's signal to that row's slot, which writes the proxy and, for some
 * rows, refreshes the drawing. The theme waits for updateProxyValue(), while revertProxyValue()
 * writes back the colours read during construction. Those must therefore be saved before the user
 * can pick anything.
 */
#include "ZkValueEditorInterface.h"

#include "ZkComboBoxList.h"
#include "ZkValueEditorColor.h"
#include "ZkValueProxyColor.h"
#include "ZkValueProxyStore.h"

#include <Zkx.h>
#include <ZkxUiWidgets.h>
#include <zkdb.h>
#include <zkviewport.h>

#include <QGridLayout>
#include <climits>

namespace {

// Set as both minimum and maximum width, so the boxes line up whatever the length of their texts.
constexpr int kComboWidth = 160;
constexpr int kCentringStretch = 100;

constexpr DWORD kBlack = 0x000000;
constexpr DWORD kCharcoal = 0x828282;
constexpr DWORD kVellum = 0xC0C0C0;
constexpr DWORD kWhite = 0xFFFFFF;
constexpr DWORD kCream = 0xE7F7FC;
constexpr DWORD kSlate = 0x302821;
constexpr DWORD kDarkSlate = 0x1A1512;
constexpr DWORD kLightSlate = 0x4D4035;
constexpr DWORD kParchment = 0x9FD1EF;
constexpr DWORD kBlueline = 0xFBEEE7;
constexpr DWORD kBlueprint = 0x673212;
constexpr DWORD kGray = 0x8A8A8A;

// The name is untranslated source text: QT_TRANSLATE_NOOP only marks it for extraction, and
// createColorRow() translates it with tr(). The context in the macro must stay the class name,
// because that is where tr() looks.
struct Swatch {
    const char* name;
    DWORD color;
};

// The order here is the order in which the choices are handed to the colour editor. "(default)" is
// only part of the label; nothing in this table selects that entry.
const std::initializer_list<Swatch> kModelItems = {
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Black"), kBlack},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Charcoal"), kCharcoal},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Vellum"), kVellum},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " White"), kWhite},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Cream"), kCream},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Slate (default)"), kSlate},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Dark Slate"), kDarkSlate},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Light Slate"), kLightSlate}};
const std::initializer_list<Swatch> kLayoutItems = {
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " White (default)"), kWhite},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Vellum"), kVellum},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Cream"), kCream},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Parchment"), kParchment},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Blueline"), kBlueline},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Blueprint"), kBlueprint},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Black"), kBlack}};
const std::initializer_list<Swatch> kBackgroundItems = {
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " White"), kWhite},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Vellum"), kVellum},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Cream"), kCream},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Parchment"), kParchment},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Blueline"), kBlueline},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Blueprint"), kBlueprint},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Gray (default)"), kGray},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Black"), kBlack}};
const std::initializer_list<Swatch> kBEditItems = {
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " White"), kWhite},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Vellum (default)"), kVellum},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Charcoal"), kCharcoal},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Black"), kBlack},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Slate"), kSlate},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Cream"), kCream},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Parchment"), kParchment},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Blueline"), kBlueline}};
// Shared by the five 3D rows, so a change here shows in all of them.
const std::initializer_list<Swatch> k3DItems = {
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Black"), kBlack},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Charcoal"), kCharcoal},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Vellum"), kVellum},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " White"), kWhite},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Cream"), kCream},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Slate"), kSlate},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Dark Slate"), kDarkSlate},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", " Light Slate"), kLightSlate}};

// Gives the proxy constructors one common signature, so the table can hold them as plain function
// pointers. Each call makes a new proxy, which the caller has to hand to an owner.
template <class Proxy>
ZkValueProxyColor* create() { return new Proxy; }

struct ColorRow {
    const char* label;
    ZkValueProxyColor* (*createProxy)();
    // Points at a list with static storage, whose backing array lives as long as the list itself.
    const std::initializer_list<Swatch>* items;
    // The text made by SLOT(), which connect() resolves only at run time: a misspelt slot name
    // still compiles, but the row's picks then go nowhere.
    const char* slot;
};

// Indexed by ZkValueEditorThemes::Row.
const ColorRow kColorRows[] = {
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", "Modelspace:"), create<ZkValueProxyModelBkColor>, &kModelItems,
     SLOT(onComboModelChanged(DWORD))},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", "Paperspace:"), create<ZkValueProxyLayoutBkColor>, &kLayoutItems,
     SLOT(onComboLayoutChanged(DWORD))},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", "Paperspace Background:"), create<ZkValueProxyBackgroundBkColor>,
     &kBackgroundItems, SLOT(onComboBackgroundChanged(DWORD))},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", "Block Editor:"), create<ZkValueProxyBEditBkColor>, &kBEditItems,
     SLOT(onComboBEditChanged(DWORD))},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", "3D Parallel Background:"), create<ZkValueProxyParallelBkColor>,
     &k3DItems, SLOT(onCombo3DParallelChanged(DWORD))},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", "3D Top Sky:"), create<ZkValueProxySkyGradientZenithColor>,
     &k3DItems, SLOT(onCombo3DTopSkyChanged(DWORD))},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", "3D Sky Horizon:"), create<ZkValueProxySkyGradientHorizonColor>,
     &k3DItems, SLOT(onCombo3DSkyHorizonChanged(DWORD))},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", "3D Ground Origin:"), create<ZkValueProxyGroundGradientOriginColor>,
     &k3DItems, SLOT(onCombo3DGroundOriginChanged(DWORD))},
    {QT_TRANSLATE_NOOP("ZkValueEditorThemes", "3D Ground Horizon:"),
     create<ZkValueProxyGroundGradientHorizonColor>, &k3DItems, SLOT(onCombo3DGroundHorizonChanged(DWORD))},
};
// Checks the count, not the order: two swapped entries would still compile and give each row the
// other's label, proxy and slot.
static_assert(std::size(kColorRows) == ZkValueEditorThemes::kRowCount, "one entry per colour row");

void placeRow(QGridLayout* grid, int gridRow, QWidget* label, QWidget* comboBox)
{
    grid->addWidget(label, gridRow, 0, Qt::AlignRight);
    grid->addWidget(comboBox, gridRow, 1, Qt::AlignLeft);
}

// Asks the host afresh on each call, so the result includes changes made since the last one. The
// structure starts zeroed, so a field the host leaves alone reads as 0.
ZkColorSettings currentColors()
{
    ZkColorSettings colors{};
    zkedGetCurrentColors(&colors);
    return colors;
}

// Does nothing when there is no current display.
void refreshAllViewports()
{
    if (ZkDisplay* display = ZkDisplay::curDisplay())
        display->UpdateAllViewportsBackgroundColor();
}

} // namespace

// The crosshair colour is read in the initialiser list, before any colour control exists that
// could change it. The arrays start out null or zero, which is how revertProxyValue() recognises
// rows that were not built.
ZkValueEditorThemes::ZkValueEditorThemes(QWidget* parent, ZkValueEditor* dependsOn)
    : ZkValueEditor(nullptr, parent, dependsOn, 0),
      m_themeComboBox(nullptr),
      m_themeProxy(std::make_unique<ZkValueProxyIntegerSysVar>(QStringLiteral("COLORTHEME"), INT_MIN, INT_MAX)),
      m_comboBoxes{}, m_proxies{}, m_savedColors{}, m_savedCrosshair(currentColors().dwModelCrossHairColor)
{
    auto* grid = new QGridLayout;
    createThemeRow(parent, grid);
    // The theme takes grid row 0, so kModel (0) to kBEdit (3) land on grid rows 1 to 4 and the 3D
    // rows start at 5. Another row before k3DParallel would have to move that 5 as well.
    for (int row = kModel; row <= kBEdit; ++row)
        createColorRow(Row(row), parent, grid, 1 + row);
    if (!Zkx::isQS())
        create3DColorSettingControls(parent, grid, 5);
    hLayout->addStretch(kCentringStretch);
    hLayout->addLayout(grid);
    hLayout->addStretch(kCentringStretch);
    vLayout->addLayout(hLayout);
}

// Defined here because the header only forward-declares the theme proxy's class, and unique_ptr
// needs the complete type to delete it.
ZkValueEditorThemes::~ZkValueEditorThemes() = default;

// A theme the list does not know (one of a later host, say) leaves the box without a
// selection, and OK leaves it as it is until the user picks one.
void ZkValueEditorThemes::createThemeRow(QWidget* parent, QGridLayout* grid)
{
    m_themeComboBox = new ZkxUiComboBox(parent);
    ZkComboBoxList::attach(m_themeComboBox);
    m_themeComboBox->setMinimumWidth(kComboWidth);
    m_themeComboBox->setMaximumWidth(kComboWidth);
    // The position in this list is the number stored as the theme: Dark is 0 and Light is 1.
    // Reordering the items would change what a stored value means.
    m_themeComboBox->addItems({tr("Dark"), tr("Light")});
    const int theme = m_themeProxy->getValue();
    // With two items, 0 and 1 select an entry; a stored 2 or -1 gives index -1, which
    // updateProxyValue() takes as "do not write".
    m_themeComboBox->setCurrentIndex(theme >= 0 && theme < m_themeComboBox->count() ? theme : -1);
    placeRow(grid, 0, labelFor(tr("Themes:"), m_themeComboBox, parent), m_themeComboBox);
}

void ZkValueEditorThemes::create3DColorSettingControls(QWidget* parent, QGridLayout* grid, int firstRow)
{
    // With firstRow 5, k3DParallel (4) goes to grid row 5 and k3DGroundHorizon (8) to grid row 9.
    for (int row = k3DParallel; row <= k3DGroundHorizon; ++row)
        createColorRow(Row(row), parent, grid, firstRow + row - k3DParallel);
}

void ZkValueEditorThemes::createColorRow(Row row, QWidget* parent, QGridLayout* grid, int gridRow)
{
    const ColorRow& colorRow = kColorRows[row];
    QList<ColorItem> items;
    for (const Swatch& swatch : *colorRow.items)
        items.append({tr(swatch.name), swatch.color});
    // Stored before the signal is connected, so a row's slot can use its proxy without a null
    // check.
    m_proxies[row] = colorRow.createProxy();
    auto* editor = new ZkValueEditorColor(m_proxies[row], items, parent);
    m_comboBoxes[row] = editor->getComboBox();
    m_comboBoxes[row]->setMinimumWidth(kComboWidth);
    m_comboBoxes[row]->setMaximumWidth(kComboWidth);
    connect(editor, SIGNAL(valueChanged(DWORD)), this, colorRow.slot);
    placeRow(grid, gridRow, labelFor(tr(colorRow.label), m_comboBoxes[row], parent), m_comboBoxes[row]);
    // The value revertProxyValue() writes back; it has to be read while the row is being built,
    // before a pick can overwrite it.
    m_savedColors[row] = m_proxies[row]->getValue();
}

// The label also names its combo box, whose own name is only the colour it shows.
ZkxUiLabel* ZkValueEditorThemes::labelFor(const QString& text, QWidget* comboBox, QWidget* parent)
{
    auto* label = new ZkxUiLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    attachLabel(label, comboBox);
    return label;
}

bool ZkValueEditorThemes::updateProxyValue()
{
    if (m_themeComboBox->currentIndex() >= 0)
        m_themeProxy->setValue(m_themeComboBox->currentIndex());
    return true;
}

bool ZkValueEditorThemes::revertProxyValue()
{
    // Rows that were skipped, such as the 3D ones when isQS() is true, have no proxy and are
    // passed over.
    for (int row = 0; row < kRowCount; ++row)
        if (m_proxies[row])
            m_proxies[row]->setValue(m_savedColors[row]);
    // Comes after the backgrounds, since writing one of them may change the crosshair colour
    // again.
    restoreCrosshair();
    return true;
}

// Starts from the host's present colours and replaces one field, because the whole structure is
// written back: an older copy would undo the backgrounds just restored. Nothing is written when
// the crosshair is unchanged.
void ZkValueEditorThemes::restoreCrosshair() const
{
    ZkColorSettings colors = currentColors();
    if (colors.dwModelCrossHairColor == m_savedCrosshair)
        return;
    colors.dwModelCrossHairColor = m_savedCrosshair;
    zkedSetCurrentColors(&colors);
}

void ZkValueEditorThemes::onComboModelChanged(DWORD value)
{
    m_proxies[kModel]->setValue(value);
    dsscale(true, true);
}

void ZkValueEditorThemes::onComboLayoutChanged(DWORD value) { m_proxies[kLayout]->setValue(value); }

void ZkValueEditorThemes::onComboBackgroundChanged(DWORD value) { m_proxies[kBackground]->setValue(value); }

void ZkValueEditorThemes::onComboBEditChanged(DWORD value) { m_proxies[kBEdit]->setValue(value); }

// The parallel background takes a single colour, so the value goes straight to it, without the
// structure the perspective rows need.
void ZkValueEditorThemes::onCombo3DParallelChanged(DWORD value)
{
    m_proxies[k3DParallel]->setValue(value);
    ViewportBackground::UpdateParallelBackground(value);
    refreshAllViewports();
}

void ZkValueEditorThemes::onCombo3DTopSkyChanged(DWORD value)
{
    m_proxies[k3DTopSky]->setValue(value);
    updatePerspectiveBackground(&ZkColorSettings::dwSkyGradientZenithColor, value);
}

void ZkValueEditorThemes::onCombo3DSkyHorizonChanged(DWORD value)
{
    m_proxies[k3DSkyHorizon]->setValue(value);
    updatePerspectiveBackground(&ZkColorSettings::dwSkyGradientHorizonColor, value);
}

void ZkValueEditorThemes::onCombo3DGroundOriginChanged(DWORD value)
{
    m_proxies[k3DGroundOrigin]->setValue(value);
    updatePerspectiveBackground(&ZkColorSettings::dwGroundGradientOriginColor, value);
}

void ZkValueEditorThemes::onCombo3DGroundHorizonChanged(DWORD value)
{
    m_proxies[k3DGroundHorizon]->setValue(value);
    updatePerspectiveBackground(&ZkColorSettings::dwGroundGradientHorizonColor, value);
}

// The perspective background takes six colours in one call, so the five that were not picked come
// from the host's current settings. `field` names the one to replace: a new sky horizon goes in as
// the second argument and the other five pass through as read. The two earth colours have no row
// here and are only passed on.
void ZkValueEditorThemes::updatePerspectiveBackground(DWORD ZkColorSettings::*field, DWORD value)
{
    ZkColorSettings colors = currentColors();
    // Changes the local copy only; storing the colour is left to the proxy, which the calling slot
    // has already set.
    colors.*field = value;
    // All six arguments are DWORDs, so the compiler would not notice two in the wrong order.
    ViewportBackground::UpdatePerspectiveBackground(colors.dwSkyGradientZenithColor, colors.dwSkyGradientHorizonColor,
                                                    colors.dwEarthGradientAzimuthColor,
                                                    colors.dwEarthGradientZenithColor,
                                                    colors.dwGroundGradientOriginColor,
                                                    colors.dwGroundGradientHorizonColor);
    refreshAllViewports();
}
