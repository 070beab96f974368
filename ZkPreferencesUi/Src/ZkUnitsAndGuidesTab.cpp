/*
 * Builds the page for insertion units, surface isolines, fields, scales and tracking aids. Small
 * helpers (unitChoice, isolineCount, checkBox) each pair a proxy for one system variable with an
 * editor, register the editor with the page and return only its layout, which the group functions
 * arrange. createControls first makes the groups, which fixes the order of registration, and then
 * places them in two columns. The scales button stands apart: it has no proxy and runs a host
 * command at once.
 */
#include "ZkUnitsAndGuidesTab.h"

#include "ZkPreferencesUtils.h"
#include "ZkValueProxyStore.h"

#include <Zkx.h>
#include <ZkxUiWidgets.h>

#include <stdexcept>

namespace {

// Indexed by the value the host stores.
const char* const kUnitNames[] = {
    QT_TRANSLATE_NOOP("ZkUnitsAndGuidesTab", "Unspecified-Unitless"),
    QT_TRANSLATE_NOOP("ZkUnitsAndGuidesTab", "Inches"),
    QT_TRANSLATE_NOOP("ZkUnitsAndGuidesTab", "Feet"),
    QT_TRANSLATE_NOOP("ZkUnitsAndGuidesTab", "Miles"),
    QT_TRANSLATE_NOOP("ZkUnitsAndGuidesTab", "Millimeters"),
    QT_TRANSLATE_NOOP("ZkUnitsAndGuidesTab", "Centimeters"),
    QT_TRANSLATE_NOOP("ZkUnitsAndGuidesTab", "Meters"),
    QT_TRANSLATE_NOOP("ZkUnitsAndGuidesTab", "Kilometers"),
    QT_TRANSLATE_NOOP("ZkUnitsAndGuidesTab", "Microinches"),
    QT_TRANSLATE_NOOP("ZkUnitsAndGuidesTab", "Mils"),
    QT_TRANSLATE_NOOP("ZkUnitsAndGuidesTab", "Yards"),
    QT_TRANSLATE_NOOP("ZkUnitsAndGuidesTab", "Angstroms"),
    QT_TRANSLATE_NOOP("ZkUnitsAndGuidesTab", "Nanometers"),
    QT_TRANSLATE_NOOP("ZkUnitsAndGuidesTab", "Microns"),
    QT_TRANSLATE_NOOP("ZkUnitsAndGuidesTab", "Decimeters"),
    QT_TRANSLATE_NOOP("ZkUnitsAndGuidesTab", "Decameters"),
    QT_TRANSLATE_NOOP("ZkUnitsAndGuidesTab", "Hectometers"),
    QT_TRANSLATE_NOOP("ZkUnitsAndGuidesTab", "Gigameters"),
    QT_TRANSLATE_NOOP("ZkUnitsAndGuidesTab", "Astronomical Units"),
    QT_TRANSLATE_NOOP("ZkUnitsAndGuidesTab", "Light Years"),
    QT_TRANSLATE_NOOP("ZkUnitsAndGuidesTab", "Parsecs"),
};

// Follows the table: 21 names give 20, the index of Parsecs. A name added at the end widens the
// range of both unit proxies by itself, while one inserted in the middle would shift the meaning
// of the stored values after it.
constexpr int kLastUnit = int(std::size(kUnitNames)) - 1;

// The row has no parent yet; the layout it is added to takes it over.
ZkxUiHBoxLayout* row(int left, int right)
{
    auto* layout = new ZkxUiHBoxLayout;
    layout->setContentsMargins(left, 0, right, 0);
    return layout;
}

} // namespace

ZkUnitsAndGuidesTab::ZkUnitsAndGuidesTab(QWidget* parent) : ZkPreferencePage(tr("Units & Guides"), parent)
{
    setWhatsThis(QStringLiteral("ApplicationPreferencesDialog_UnitsAndGuidesTab"));
    if (!createControls())
        throw std::exception();
}

QString ZkUnitsAndGuidesTab::getIconName() const { return QStringLiteral("UnitsPage"); }

// An entry's position must equal the stored value, since unitChoice selects by it: 4 has to be
// Millimeters. Sorting the list, by translated name for instance, would break that.
void ZkUnitsAndGuidesTab::setupComboBox(ZkxUiComboBox* comboBox)
{
    // All at once: the combo box hears of the entries once.
    QStringList names;
    // tr looks the names up in this class's context, which is why the table marks them with the
    // class name. If the class is renamed, the marks must change with it, or the names show
    // untranslated.
    for (const char* name : kUnitNames)
        names << tr(name);
    comboBox->addItems(names);
}

void ZkUnitsAndGuidesTab::onDefaultScalesList() { ZkPreferencesUtils::launchDefaultScaleListDlg(); }

// Groups are built, and so written on OK, in this order; they are shown in another.
bool ZkUnitsAndGuidesTab::createControls()
{
    ZkxUiGroupBox* insertionScale = createInsertionScaleGroup();
    // Null under QS, where the group is not built and its two variables get no editor; the left
    // column tests for this below.
    ZkxUiGroupBox* objects3D = Zkx::isQS() ? nullptr : create3DObjectsGroup();
    ZkxUiGroupBox* fields = createFieldsGroup();
    ZkxUiGroupBox* drawingScale = createDrawingScaleGroup();
    ZkxUiGroupBox* autotrack = createAutotrackGroup();

    auto* left = new ZkxUiVBoxLayout;
    left->addWidget(insertionScale);
    left->addSpacing(5);
    if (objects3D) {
        left->addWidget(objects3D);
        left->addStretch(100);
    } else {
        left->addStretch(300);
    }
    // The right column shows its groups in the reverse of the order they were built in.
    auto* right = new ZkxUiVBoxLayout;
    right->addWidget(autotrack);
    right->addSpacing(5);
    right->addWidget(drawingScale);
    right->addSpacing(5);
    right->addWidget(fields);
    right->addStretch(100);

    auto* page = new ZkxUiHBoxLayout(this);
    page->addLayout(left);
    page->addLayout(right);
    return true;
}

// The order of steps matters. The combo box is filled first and the stored value selected
// afterwards, because an index cannot be selected in an empty box, and a freshly filled one stands
// on entry 0. With INSUNITSDEFSOURCE at 6, the box ends up on Meters.
QLayout* ZkUnitsAndGuidesTab::unitChoice(const QString& variable, const QString& title)
{
    auto* proxy = new ZkValueProxyIntegerSysVar(variable, 0, kLastUnit);
    m_unitProxies.emplace_back(proxy);
    proxy->setTitle(title);
    auto* editor = addValueEditor(new ZkValueEditorChoice(proxy, this));
    setupComboBox(editor->getComboBox());
    editor->getComboBox()->setCurrentIndex(proxy->getValue());
    return editor->getLayout();
}

// Both isoline counts share the range 0 to 200; only the variable and the text after the field
// differ.
QLayout* ZkUnitsAndGuidesTab::isolineCount(const QString& variable, const QString& postfix)
{
    auto* proxy = new ZkValueProxyIntegerSysVar(variable, 0, 200);
    proxy->setPostfix(postfix);
    return addValueEditor(new ZkValueEditorInteger(proxy, this))->getLayout();
}

// The caller picks the proxy and with it how the variable maps to checked or clear; this helper
// only adds the text and the editor.
QLayout* ZkUnitsAndGuidesTab::checkBox(ZkValueProxy* proxy, const QString& text)
{
    proxy->setPostfix(text);
    return addValueEditor(new ZkValueEditorBool(proxy, this))->getLayout();
}

ZkxUiGroupBox* ZkUnitsAndGuidesTab::notedGroup(const QString& title, const QString& note, QLayout* editors)
{
    auto* group = new ZkxUiGroupBox(title, this);
    auto* noteRow = row(5, 5);
    // The label starts as a child of the page and moves to the group once the group's layout takes
    // the row in.
    noteRow->addWidget(new QLabel(note, this));
    auto* box = new ZkxUiVBoxLayout(group);
    box->addLayout(noteRow);
    box->addSpacing(5);
    box->addLayout(editors);
    return group;
}

ZkxUiGroupBox* ZkUnitsAndGuidesTab::createInsertionScaleGroup()
{
    auto* units = row(0, 0);
    units->addLayout(unitChoice(QStringLiteral("INSUNITSDEFSOURCE"), tr("Source content units:")));
    units->addLayout(unitChoice(QStringLiteral("INSUNITSDEFTARGET"), tr("Target drawing units:")));
    return notedGroup(tr("Insertion Scale"), tr("Default settings when units are set to unitless"), units);
}

ZkxUiGroupBox* ZkUnitsAndGuidesTab::create3DObjectsGroup()
{
    auto* counts = row(0, 0);
    counts->addLayout(isolineCount(QStringLiteral("SURFU"), tr("in U")));
    counts->addLayout(isolineCount(QStringLiteral("SURFV"), tr("in V")));
    counts->addStretch(0);
    ZkxUiGroupBox* group = notedGroup(tr("3D Objects"), tr("Isolines on surfaces and meshes"), counts);
    // The cast relies on notedGroup giving the group a vertical box layout; layout() returns a
    // plain QLayout, which has no addStretch. If notedGroup changes to another kind of layout,
    // this line must change too.
    static_cast<QBoxLayout*>(group->layout())->addStretch(1);
    return group;
}

ZkxUiGroupBox* ZkUnitsAndGuidesTab::createFieldsGroup()
{
    auto* group = new ZkxUiGroupBox(tr("Fields"), this);
    auto* box = new ZkxUiVBoxLayout(group);
    box->addSpacing(15);
    box->addLayout(checkBox(new ZkValueProxyBoolSysVar(QStringLiteral("FIELDDISPLAY"), 1, 0),
                            tr("Display background of fields")));
    box->addSpacing(15);
    return group;
}

ZkxUiGroupBox* ZkUnitsAndGuidesTab::createDrawingScaleGroup()
{
    auto* group = new ZkxUiGroupBox(tr("Drawing Scale"), this);
    auto* button = new ZkxUiPushButton(tr("Default Scales List..."), this);
    // The slot is matched by its name at run time, so renaming onDefaultScalesList still compiles
    // but leaves the button without effect.
    connect(button, SIGNAL(clicked()), this, SLOT(onDefaultScalesList()));
    auto* box = new ZkxUiHBoxLayout(group);
    box->setContentsMargins(10, 5, 10, 5);
    auto* label = new QLabel(tr("Scales for non-template files"), this);
    label->setBuddy(button);  // what the button is for, to a screen reader
    box->addWidget(label);
    box->addSpacing(5);
    box->addWidget(button);
    box->addStretch(100);
    return group;
}

// The two tracking boxes each own one bit of TRACKPATH, set when the box is clear; each
// proxy reads the variable afresh, so both writes on OK combine.
ZkxUiGroupBox* ZkUnitsAndGuidesTab::createAutotrackGroup()
{
    // With TRACKPATH at 0 both boxes are checked; at 2 the polar box is clear and the full-screen
    // box checked; at 3 both are clear. Clearing both from 0 writes 2 first, then reads that 2 and
    // writes 3. A value remembered from before the first write would give 1 and lose the polar
    // choice.
    const QString trackPath = QStringLiteral("TRACKPATH");
    auto* group = new ZkxUiGroupBox(tr("Autotrack Settings"), this);
    auto* box = new ZkxUiVBoxLayout(group);
    box->addLayout(checkBox(new ZkValueProxyBoolSysVar(trackPath, 2, ZkValueProxyBoolSysVar::VALUE_NOT_BIT),
                            tr("Display polar tracking vector")));
    box->addLayout(checkBox(new ZkValueProxyBoolSysVar(trackPath, 1, ZkValueProxyBoolSysVar::VALUE_NOT_BIT),
                            tr("Display full-screen tracking vector")));
    // The sense is the opposite of the two boxes above: this one is checked when bit 32 is set, so
    // 63 shows it checked and 31 clear.
    box->addLayout(checkBox(new ZkValueProxyBoolSysVar(QStringLiteral("AUTOSNAP"), 32, ZkValueProxyBoolSysVar::VALUE_BIT),
                            tr("Display AutoTrack tooltip")));
    box->addSpacing(2);
    box->addStretch(0);
    return group;
}
