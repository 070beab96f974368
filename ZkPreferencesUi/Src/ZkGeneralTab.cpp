/*
 * Builds the page of general settings, where value proxies read and write the host's system
 * variables, save format and interface language, and editors show them. The constructor builds all
 * controls at once; the helpers register every editor through addValueEditor(), and
 * updateDwgState() later writes the values back. Combo boxes exchange positions with their
 * proxies, so the order of their items must match what the proxy expects. Automatic saving is the
 * one setting spread over two controls: autoSaveEnabled, saveTimeProxy and m_saveMinutes are set
 * while its group is built and used again by the slot and by updateDwgState().
 */
#include "ZkGeneralTab.h"

#include "UILanguageProxy.h"
#include "ZkPreferencesUtils.h"
#include "ZkValueEditorSlider.h"
#include "ZkValueProxyStore.h"

#include <Zkx.h>
#include <ZkxUiWidgets.h>
#include <zkdb.h>

#include <QPixmap>
#include <QSpinBox>

#include <limits>
#include <stdexcept>

namespace {

// The combo box proxies pass the whole int range to their base, so that range excludes no
// position; DefaultSaveAsProxy checks positions itself.
constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kGroupSpacing = 5;
constexpr int kColumnStretch = 100;

// One row of the Save As list. The combo box and the proxy exchange the row's position, and only
// the proxy turns it into the format code.
struct DefaultSaveAsItem {
    QString text;
    int format;  // the host's code of a file format and release
};

// The value is a position in the list of formats.
class DefaultSaveAsProxy : public ZkValueProxyInteger {
public:
    explicit DefaultSaveAsProxy(std::vector<DefaultSaveAsItem> items)
        : ZkValueProxyInteger(kIntMin, kIntMax), m_items(std::move(items))
    {
    }

    // The combo box is filled from this same list, which keeps its positions in step with those of
    // getValue() and setValue(). The reference lives only as long as the proxy.
    const std::vector<DefaultSaveAsItem>& items() const { return m_items; }

    // A format not in the list shows as the first item.
    int getValue() const override
    {
        const ZkApDocManager* manager = zkDocManagerPtr();
        if (!manager)
            return 0;
        const int format = manager->defaultFormatForSave();
        // Finds the position by the format code: with the list of saveAsItems(), format 48 is
        // found at position 2, and an unlisted format ends at 0.
        for (std::size_t i = 0; i < m_items.size(); ++i)
            if (m_items[i].format == format)
                return int(i);
        return 0;
    }

    void setValue(const int& value) override
    {
        ZkApDocManager* manager = zkDocManagerPtr();
        // A position outside the list is ignored and the host keeps its format; this covers -1,
        // which a combo box reports when nothing is selected. The test for a negative value has to
        // come before the cast to an unsigned index.
        if (manager && value >= 0 && value < int(m_items.size()))
            manager->setDefaultFormatForSave(m_items[std::size_t(value)].format);
    }

private:
    std::vector<DefaultSaveAsItem> m_items;
};

// The value is a combo index: 0 OpenGL, 1 Metal.
class EnableMetalProxy : public ZkValueProxyInteger {
public:
    EnableMetalProxy()
        : ZkValueProxyInteger(kIntMin, kIntMax),
          m_metalMode(std::make_unique<ZkValueProxyBoolSysVar>(QStringLiteral("METALMODE"), 1, 0))
    {
    }

    int getValue() const override { return m_metalMode->getValue() ? 1 : 0; }
    void setValue(const int& value) override { m_metalMode->setValue(value != 0); }

private:
    // The system variable's own proxy is wrapped, not registered as an editor's proxy, because its
    // value is a bool while the combo box needs an index.
    std::unique_ptr<ZkValueProxyBoolSysVar> m_metalMode;
};

// The two 2018 entries name the edition the host runs as.
std::vector<DefaultSaveAsItem> saveAsItems()
{
    const bool qs = Zkx::isQS();
    // The order here is the order in the combo box. Rows may be moved without changing what is
    // stored, since the host is given the code and not the position, but the first row is also
    // what an unlisted format shows as.
    return {
        {qs ? ZkGeneralTab::tr("Zentrik QS 2018 Drawing (*.dwg)") : ZkGeneralTab::tr("Zentrik 2018 Drawing (*.dwg)"), 64},
        {ZkGeneralTab::tr("Zentrik 2013/QS2013 Drawing (*.dwg)"), 60},
        {ZkGeneralTab::tr("Zentrik 2010/QS2010 Drawing (*.dwg)"), 48},
        {ZkGeneralTab::tr("Zentrik 2007/QS2007 Drawing (*.dwg)"), 36},
        {ZkGeneralTab::tr("Zentrik 2004/QS2004 Drawing (*.dwg)"), 24},
        {ZkGeneralTab::tr("Zentrik 2000/QS2000 Drawing (*.dwg)"), 12},
        {ZkGeneralTab::tr("Zentrik R14/QS98/QS97 Drawing (*.dwg)"), 8},
        {ZkGeneralTab::tr("Zentrik Drawing Template (*.dwt)"), 66},
        {qs ? ZkGeneralTab::tr("Zentrik QS 2018 DXF (*.dxf)") : ZkGeneralTab::tr("Zentrik 2018 DXF (*.dxf)"), 65},
        {ZkGeneralTab::tr("Zentrik 2013/QS2013 DXF (*.dxf)"), 61},
        {ZkGeneralTab::tr("Zentrik 2010/QS2010 DXF (*.dxf)"), 49},
        {ZkGeneralTab::tr("Zentrik 2007/QS2007 DXF (*.dxf)"), 37},
        {ZkGeneralTab::tr("Zentrik 2004/QS2004 DXF (*.dxf)"), 25},
        {ZkGeneralTab::tr("Zentrik 2000/QS2000 DXF (*.dxf)"), 13},
        {ZkGeneralTab::tr("Zentrik R12/QS2 DXF (*.dxf)"), 1},
    };
}

QPixmap CocoaInfoIcon()
{
    // The path is both the key and the file to load. The lambda holds it by reference, so it must
    // run before this function returns.
    const QString file = QStringLiteral(":/images/info_icon.png");
    return ZkPreferencesUtils::shared<QPixmap>(file, [&file] { return QPixmap(file, "PNG"); });
}

ZkValueProxyBoolSysVar* onOff(const char* name) { return new ZkValueProxyBoolSysVar(QString::fromLatin1(name), 1, 0); }

} // namespace

ZkGeneralTab::ZkGeneralTab(QWidget* parent)
    : ZkPreferencePage(tr("General"), parent), autoSaveEnabled(false), saveTimeProxy(nullptr)
{
    setWhatsThis(QStringLiteral("ApplicationPreferencesDialog_GeneralTab"));
    // The groups are built during construction, so this call reaches this class's createControls()
    // and not an override in a derived class. The members initialised above must already be set,
    // because building the File Save group assigns them.
    if (!createControls())
        throw std::exception();
}

QString ZkGeneralTab::getIconName() const { return QStringLiteral("GeneralPage"); }

bool ZkGeneralTab::updateDwgState()
{
    // The base goes first: it brings autoSaveEnabled up to date and writes the minutes, and the
    // zero must come after both. With 15 in the spin box and the check box cleared, SAVETIME thus
    // ends as 0. If the base reports failure, the zero is not written.
    const bool written = ZkPreferencePage::updateDwgState();
    if (written && !autoSaveEnabled && saveTimeProxy)
        saveTimeProxy->setValue(0);
    return written;
}

// Groups are built, and so written on OK, in this order; they are shown in another.
bool ZkGeneralTab::createControls()
{
    ZkxUiGroupBox* fileSave = createFileSaveGroup();
    ZkxUiGroupBox* fileSaveAs = createFileSaveAsGroup();
    ZkxUiGroupBox* spaceBar = createSpaceBarGroup();
    ZkxUiGroupBox* viewport = createViewportGroup();
    ZkxUiGroupBox* graphics = createOpenGLGroup();
    ZkxUiGroupBox* language = createUILanguageGroup();
    ZkxUiGroupBox* mouse = createMouseTrackpadGroup();
    ZkxUiGroupBox* zoom = createZoomAdjustment();
    ZkxUiGroupBox* layoutElements = createLayoutElements();
    ZkxUiGroupBox* notification = createNotification();
    ZkxUiGroupBox* windowElements = createWindowElementGroup();

    auto* left = new ZkxUiVBoxLayout;
    for (QWidget* group : {mouse, spaceBar, windowElements}) {
        left->addWidget(group);
        left->addSpacing(kGroupSpacing);
    }
    // Handled apart from the loop above because the group is null in the reduced edition, and its
    // spacing must then be left out too.
    if (viewport) {
        left->addWidget(viewport);
        left->addSpacing(kGroupSpacing);
    }
    // Comes on top of the spacing after the previous group, so Graphics stands 5 + 5 = 10 pixels
    // further down in both editions.
    left->addSpacing(kGroupSpacing);
    left->addWidget(graphics);
    left->addStretch(kColumnStretch);
    left->addWidget(notification);
    // Shares the spare height with the stretch above Notification at 5 to 100, which keeps that
    // group near the bottom of the column.
    left->addStretch(5);

    auto* right = new ZkxUiVBoxLayout;
    for (QWidget* group : {fileSave, fileSaveAs, zoom, layoutElements}) {
        right->addWidget(group);
        right->addSpacing(kGroupSpacing);
    }
    right->addWidget(language);
    right->addStretch(kColumnStretch);

    auto* page = new ZkxUiHBoxLayout(this);
    page->addLayout(left);
    page->addLayout(right);
    return true;
}

// A negative `stretch` adds nothing below the rows, 0 adds a spacer without weight, and a positive
// value adds one with that weight. The rows' widgets are made as children of the page; adding the
// rows to a layout already installed on the group box moves them into the box.
ZkxUiGroupBox* ZkGeneralTab::verticalGroup(const QString& title, const QList<QLayout*>& rows, int stretch)
{
    auto* group = new ZkxUiGroupBox(title, this);
    auto* box = new ZkxUiVBoxLayout(group);
    for (QLayout* row : rows)
        box->addLayout(row);
    if (stretch >= 0)
        box->addStretch(stretch);
    return group;
}

QLayout* ZkGeneralTab::checkBox(ZkValueProxy* proxy, const QString& text, const QString& title)
{
    // The texts are put on the proxy before the editor is made from it, so the editor finds them
    // from its construction on.
    proxy->setPostfix(text);
    proxy->setTitle(title);
    return addValueEditor(new ZkValueEditorBool(proxy, this))->getLayout();
}

// Keeps the proxy in m_choiceProxies as well as handing it to the editor. The caller adds the
// items afterwards and must do so in the order of the proxy's positions.
ZkValueEditorChoice* ZkGeneralTab::choice(ZkValueProxyInteger* proxy)
{
    m_choiceProxies.emplace_back(proxy);
    return addValueEditor(new ZkValueEditorChoice(proxy, this));
}

QLayout* ZkGeneralTab::restartNote(int leadingSpacing)
{
    auto* icon = new ZkxUiLabel(this);
    icon->setFixedSize(16, 16);
    // The fixed size and the scaling go together: whatever size the image has, it is drawn at 16
    // by 16.
    icon->setScaledContents(true);
    icon->setPixmap(CocoaInfoIcon());
    auto* note = new ZkxUiLabel(tr("Needs restart application to take effect."), this);
    QFont font = note->font();
    font.setPointSize(10);
    note->setFont(font);
    auto* row = new ZkxUiHBoxLayout;
    // The returned row has no parent yet; the caller must add it to a layout, as verticalGroup()
    // does.
    if (leadingSpacing != 0)
        row->addSpacing(leadingSpacing);
    row->addWidget(icon);
    row->addWidget(note);
    row->addStretch(0);
    return row;
}

// The spin box is enabled while the box is checked; the box itself is only remembered
// here, and updateDwgState() turns it into SAVETIME 0.
ZkxUiGroupBox* ZkGeneralTab::createFileSaveGroup()
{
    saveTimeProxy = new ZkValueProxyIntegerSysVar(QStringLiteral("SAVETIME"), 0, 600);
    saveTimeProxy->setPostfix(tr("minutes"));
    // SAVETIME has no separate switch: 0 means off, so the check box starts from whether the
    // minutes differ from 0.
    autoSaveEnabled = saveTimeProxy->getValue() != 0;
    auto* enabledProxy = new ZkValueProxyBoolRef(&autoSaveEnabled);
    enabledProxy->setPostfix(tr("Automatically save every"));
    auto* enabled = addValueEditor(new ZkValueEditorBool(enabledProxy, this));
    // The check box editor is passed in to control the spin box, so it has to be made first.
    auto* minutes = addValueEditor(new ZkValueEditorInteger(saveTimeProxy, this, enabled, -2));
    m_saveMinutes = minutes->getSpinBox();
    // Connected only after m_saveMinutes is set, since the slot uses it without a null check. The
    // signal and slot are matched by their text at run time, so renaming the slot or changing its
    // parameter breaks this without a compile error.
    connect(enabled->getCheckBox(), SIGNAL(toggled(bool)), this, SLOT(onAutoSaveToggled(bool)));

    auto* group = new ZkxUiGroupBox(tr("File Save Precautions"), this);
    auto* box = new ZkxUiHBoxLayout(group);
    box->addLayout(enabled->getLayout());
    box->addLayout(minutes->getLayout());
    box->addStretch(0);
    return group;
}

void ZkGeneralTab::onAutoSaveToggled(bool checked)
{
    const int hostDefaultMinutes = 10;
    // Without this, ticking the box with 0 minutes would store 0, which means off. A page opened
    // with SAVETIME 0 gets 10 on ticking; one opened with 15 keeps 15 when the box is cleared and
    // ticked again.
    if (checked && m_saveMinutes->value() == 0)
        m_saveMinutes->setValue(hostDefaultMinutes);
}

ZkxUiGroupBox* ZkGeneralTab::createFileSaveAsGroup()
{
    auto* proxy = new DefaultSaveAsProxy(saveAsItems());
    proxy->setPrefix(tr("Save As:"));
    ZkValueEditorChoice* editor = choice(proxy);
    ZkxUiComboBox* comboBox = editor->getComboBox();
    comboBox->setMinimumWidth(330);
    comboBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    QStringList texts;
    for (const DefaultSaveAsItem& item : proxy->items())
        texts << item.text;
    comboBox->addItems(texts);
    // Follows addItems(), because a combo box cannot select a position that has no item yet.
    comboBox->setCurrentIndex(proxy->getValue());

    auto* group = new ZkxUiGroupBox(tr("File Save"), this);
    auto* box = new ZkxUiHBoxLayout(group);
    box->addLayout(editor->getLayout());
    box->addStretch(0);
    return group;
}

ZkxUiGroupBox* ZkGeneralTab::createSpaceBarGroup()
{
    return verticalGroup(tr("Spacebar Customization"),
                         {checkBox(onOff("SPACEPAN"), tr("Enable spacebar hold to pan"),
                                   tr("Spacebar can allow you to pan and be the\nequivalent of the return key on your keyboard."))},
                         100);
}

// The reduced edition has no viewport controls: nothing is shown or written.
ZkxUiGroupBox* ZkGeneralTab::createViewportGroup()
{
    if (Zkx::isQS())
        return nullptr;
    return verticalGroup(tr("Viewport Controls"), {checkBox(onOff("VPCONTROL"), tr("Display the Viewport Controls"))}, 0);
}

ZkxUiGroupBox* ZkGeneralTab::createOpenGLGroup()
{
    auto* proxy = new EnableMetalProxy;
    proxy->setTitle(tr("Change Graphic Engine"));
    ZkValueEditorChoice* editor = choice(proxy);
    // These two items must stay in this order, as EnableMetalProxy reads index 0 as OpenGL and 1
    // as Metal.
    editor->getComboBox()->addItem(tr("OpenGL Core Profile"));
    editor->getComboBox()->addItem(tr("Metal"));
    editor->getComboBox()->setCurrentIndex(proxy->getValue());
    return verticalGroup(tr("Graphics"), {editor->getLayout(), restartNote(10)}, 0);
}

ZkxUiGroupBox* ZkGeneralTab::createUILanguageGroup()
{
    auto* proxy = new UILanguageProxy;
    proxy->setTitle(tr("Change the language shown in user interface and command input."));
    ZkValueEditorChoice* editor = choice(proxy);
    ZkxUiComboBox* comboBox = editor->getComboBox();
    // In an empty box this entry takes position 0 and the separator, which counts as an item,
    // position 1. Languages appended by setupComboBox() then start at position 2, so it must run
    // after both.
    comboBox->insertItem(comboBox->count(), tr("Use system language"));
    comboBox->insertSeparator(1);
    proxy->setupComboBox(comboBox);
    return verticalGroup(tr("Language"), {editor->getLayout(), restartNote(0)}, 0);
}

ZkxUiGroupBox* ZkGeneralTab::createMouseTrackpadGroup()
{
    // The box stands for the bit of value 16 and not for the whole variable, so onOff() does not
    // fit here.
    QLayout* quickClick = checkBox(
        new ZkValueProxyBoolSysVar(QStringLiteral("SHORTCUTMENU"), 16, ZkValueProxyBoolSysVar::VALUE_BIT),
        tr("Enable quick secondary click as return key"),
        tr("By default secondary click (right click) displays the\ncontext menu."));
    QLayout* reverseZoom = checkBox(onOff("ZOOMWHEEL"), tr("Reverse zoom direction"));
    // The doubled ampersand shows as a single one; a lone one would be taken as the mark of a
    // shortcut key.
    return verticalGroup(tr("Mouse && Trackpad Customization"), {quickClick, reverseZoom}, 100);
}

ZkxUiGroupBox* ZkGeneralTab::createZoomAdjustment()
{
    auto* proxy = new ZkValueProxyIntegerSysVar(QStringLiteral("ZOOMFACTOR"), 3, 100);
    ZkSliderSettings settings;
    settings.flags = ZkSliderSettings::MinLabel | ZkSliderSettings::MaxLabel;
    settings.minText = tr("Slower");
    settings.maxText = tr("Faster");
    settings.width = 180;
    settings.step = 1;
    settings.pageStep = 1;
    // The settings go to the proxy first because the editor below is given them back from it.
    proxy->setSliderSettings(settings);
    auto* editor = addValueEditor(new ZkValueEditorSlider(proxy, proxy->getSliderSettings(), nullptr));
    editor->getSlider()->setTickPosition(QSlider::NoTicks);

    auto* group = new ZkxUiGroupBox(tr("Zoom Adjustment"), this);
    auto* box = new ZkxUiHBoxLayout(group);
    box->setContentsMargins(10, 5, 10, 5);
    auto* label = new ZkxUiLabel(tr("Zoom speed:"), this);
    label->setBuddy(editor->getSlider());  // names the slider for screen readers
    box->addWidget(label);
    box->addLayout(editor->getLayout());
    box->addStretch(0);
    return group;
}

ZkxUiGroupBox* ZkGeneralTab::createLayoutElements()
{
    // A braced list is evaluated from left to right, so the editors are registered, and their
    // variables written, in the order of the rows.
    return verticalGroup(tr("Layout Elements"),
                         {checkBox(onOff("LAYOUTCREATEVIEWPORT"), tr("Create Viewports in new layouts")),
                          checkBox(onOff("SHOWPAGESETUPFORNEWLAYOUTS"), tr("Show Page Setup Manager"))},
                         0);
}

ZkxUiGroupBox* ZkGeneralTab::createNotification()
{
    // With -1 no stretch is added, so the row is all the group holds.
    return verticalGroup(tr("Notification"),
                         {checkBox(onOff("BETACHANNEL"), tr("Show product messages from Halvorn in Notification Center"))}, -1);
}

ZkxUiGroupBox* ZkGeneralTab::createWindowElementGroup()
{
    return verticalGroup(tr("Window Elements"), {checkBox(onOff("ROLLOVERTIPS"), tr("Show Rollover Tooltips"))}, -1);
}
