/*
 * Builds the Look & Feel page from its theme, navigation, tooltip and fade groups, in an
 * arrangement that depends on whether the host runs as QS. The editors work over proxies of host
 * variables, and the tooltip editor is also given the theme editor, which must therefore exist
 * first. On OK the editors are written and the host is then told of the tooltip settings. The
 * NavOrb button stands apart from this: it calls into another module at once, loading that module
 * if needed.
 */
#include "ZkLookAndFeelTab.h"

#include "ZkValueEditorInterface.h"
#include "ZkValueEditorSlider.h"
#include "ZkValueEditorTooltip.h"
#include "ZkValueProxyStore.h"

#include <Zkx.h>
#include <ZkxUiWidgets.h>
#include <zked.h>
#include <zkrx.h>

#include <memory>
#include <stdexcept>

namespace {

constexpr wchar_t kNavOrbService[] = L"ZkCoreVmTools";
constexpr wchar_t kNavOrbModule[] = L"ZkVMTools.crx";
constexpr wchar_t kNavOrbEntryPoint[] = L"navShowNavOrbSetting";
constexpr int kFadeWidth = 150;
constexpr int kQSFadeWidth = 344;
constexpr int kTooltipIndent = 5;

// One check box over both 3D UCS icon settings: on when either is.
class UCS3DDisplaySysVar : public ZkValueProxyBool {
public:
    UCS3DDisplaySysVar()
        : m_parallel(std::make_unique<ZkValueProxyBoolSysVar>(QStringLiteral("UCS3DPARADISPLAYSETTING"), 1, 0)),
          m_perspective(std::make_unique<ZkValueProxyBoolSysVar>(QStringLiteral("UCS3DPERPDISPLAYSETTING"), 1, 0))
    {
    }
    // With one setting on and the other off, the box shows as checked. Writing that state back
    // switches both on, so the difference between parallel and perspective does not survive a
    // write through this proxy.
    bool getValue() const override { return m_parallel->getValue() || m_perspective->getValue(); }
    void setValue(const bool& value) override
    {
        m_parallel->setValue(value);
        m_perspective->setValue(value);
    }

private:
    std::unique_ptr<ZkValueProxyBoolSysVar> m_parallel;
    std::unique_ptr<ZkValueProxyBoolSysVar> m_perspective;
};

ZkxUiVBoxLayout* column() { return new ZkxUiVBoxLayout; }

} // namespace

ZkLookAndFeelTab::ZkLookAndFeelTab(QWidget* parent) : ZkPreferencePage(tr("Look & Feel"), parent)
{
    setWhatsThis(QStringLiteral("ApplicationPreferencesDialog_LookAndFeelTab"));
    if (!createControls())
        throw std::exception();
}

QString ZkLookAndFeelTab::getIconName() const { return QStringLiteral("LookPage"); }

// Groups are built, and so written on OK, in this order; they are shown in another.
bool ZkLookAndFeelTab::createControls()
{
    // Filled in by createThemeGroup() through its reference parameter and then passed to
    // createTooltipGroup(), so the theme group has to be built before the tooltip group.
    ZkValueEditorThemes* themes = nullptr;
    ZkxUiGroupBox* theme = createThemeGroup(themes);
    // In the QS edition this stays null, and its editors are neither made nor written. The pointer
    // also selects the arrangement below.
    ZkxUiGroupBox* navigation = Zkx::isQS() ? nullptr : createNavigationGroup();
    ZkxUiGroupBox* tooltip = createTooltipGroup(themes);
    ZkxUiGroupBox* fade = createFadeGroup();

    auto* left = column();
    auto* right = column();
    left->addWidget(theme);
    left->addSpacing(5);
    // With the navigation group, the theme stands alone on the left and the other three go to the
    // right. Without it, the tooltip group moves under the theme, leaving only the fade group on
    // the right.
    if (navigation) {
        left->addStretch(100);
        right->addWidget(navigation);
        right->addSpacing(5);
        right->addWidget(fade);
        right->addSpacing(5);
        right->addWidget(tooltip);
        right->addSpacing(5);
        right->addStretch(100);
    } else {
        left->addWidget(tooltip);
        left->addSpacing(5);
        left->addStretch(100);
        right->addWidget(fade);
        right->addSpacing(5);
        right->addStretch(300);
    }
    auto* page = new ZkxUiHBoxLayout(this);
    page->addLayout(left);
    page->addLayout(right);
    return true;
}

bool ZkLookAndFeelTab::updateDwgState()
{
    // The host is told only after the editors have stored their values, and not at all when that
    // fails. Its answer then becomes the result of the whole page.
    if (!ZkPreferencePage::updateDwgState())
        return false;
    return zkedToolTipSettingChanged();
}

// Without the service, its module, or its entry point the button does nothing.
void ZkLookAndFeelTab::onNavOrbSettings()
{
    // The module is loaded only if the service is not registered yet. The second test decides
    // whether to go on, so it covers a failed load as well as a module that loads without
    // registering the service.
    if (!zkrxServiceIsRegistered(kNavOrbService))
        zkrxLoadModule(kNavOrbModule, false, true);
    if (!zkrxServiceIsRegistered(kNavOrbService))
        return;
    auto* linker = ZkRxDynamicLinker::cast(zkrxSysRegistry()->at(L"DynamicLinker"));
    if (!linker)
        return;
    using EntryPoint = void (*)();
    // The cast fixes the entry point as a function without parameters or result. The compiler
    // cannot check this against the module, so the two must be kept in step by hand.
    if (auto entry = reinterpret_cast<EntryPoint>(linker->getSymbolAddress(kNavOrbService, kNavOrbEntryPoint)))
        entry();
}

ZkxUiGroupBox* ZkLookAndFeelTab::createThemeGroup(ZkValueEditorThemes*& themes)
{
    themes = addValueEditor(new ZkValueEditorThemes(this));
    auto* group = new ZkxUiGroupBox(tr("Interface Theme"), this);
    group->setLayout(themes->getLayout());
    return group;
}

ZkxUiGroupBox* ZkLookAndFeelTab::createNavigationGroup()
{
    auto* ucsIcon = column();
    // The heading is given to the first box of each column only; the second gets an empty title,
    // so that "Display UCS icon in" is not repeated above "3D Model space".
    ucsIcon->addLayout(checkBox(new ZkValueProxyBoolSysVar(QStringLiteral("UCS2DDISPLAYSETTING"), 1, 0),
                                tr("Display UCS icon in"), tr("2D Model space")));
    ucsIcon->addLayout(checkBox(new UCS3DDisplaySysVar, QString(), tr("3D Model space")));
    ucsIcon->addStretch(100);

    auto* navOrb = column();
    navOrb->addLayout(checkBox(new ZkValueProxyBoolSysVar(QStringLiteral("DISPLAYNAVORBIN2D"), 1, 0),
                               tr("Display NavOrb in"), tr("2D Model Space")));
    navOrb->addLayout(checkBox(new ZkValueProxyBoolSysVar(QStringLiteral("DISPLAYNAVORBIN3D"), 1, 0), QString(),
                               tr("3D Model Space")));
    auto* settings = new ZkxUiPushButton(tr("NavOrb Settings..."), this);
    connect(settings, SIGNAL(clicked()), this, SLOT(onNavOrbSettings()));
    navOrb->addWidget(settings);

    auto* group = new ZkxUiGroupBox(tr("Navigation Controls"), this);
    auto* box = new ZkxUiHBoxLayout(group);
    box->setContentsMargins(5, 0, 5, 0);
    box->addLayout(ucsIcon);
    box->addLayout(navOrb);
    return group;
}

ZkxUiGroupBox* ZkLookAndFeelTab::createTooltipGroup(ZkValueEditorThemes* themes)
{
    auto* tooltip = addValueEditor(new ZkValueEditorTooltip(this, themes, kTooltipIndent));
    auto* group = new ZkxUiGroupBox(tr("Tooltip appearance"), this);
    group->setLayout(tooltip->getLayout());
    return group;
}

// XRefs is written before the annotative objects but shown after them.
ZkxUiGroupBox* ZkLookAndFeelTab::createFadeGroup()
{
    const bool qs = Zkx::isQS();
    // Creating the slider registers its editor, which settles the writing order, while the layouts
    // are added further down in display order. In the QS edition this is the only slider in the
    // group and is 344 wide instead of 150.
    ZkValueEditor* xrefs =
        fadeSlider(QStringLiteral("XDWGFADECTL"), -90, 90, tr("XRefs"), qs ? kQSFadeWidth : kFadeWidth);
    ZkValueEditor* annotative =
        qs ? nullptr : fadeSlider(QStringLiteral("XFADECTL"), 0, 90, tr("Annotative objects"), kFadeWidth);
    auto* group = new ZkxUiGroupBox(tr("Fade Controls"), this);
    auto* box = new ZkxUiHBoxLayout(group);
    // Null in the QS edition, where XFADECTL is neither shown nor written.
    if (annotative)
        box->addLayout(annotative->getLayout());
    box->addLayout(xrefs->getLayout());
    return group;
}

// The order of the texts is the reverse of ZkGeneralTab::checkBox(): here the title comes first
// and the text beside the box second.
QLayout* ZkLookAndFeelTab::checkBox(ZkValueProxy* proxy, const QString& title, const QString& text)
{
    proxy->setTitle(title);
    proxy->setPostfix(text);
    return addValueEditor(new ZkValueEditorBool(proxy, this))->getLayout();
}

ZkValueEditor* ZkLookAndFeelTab::fadeSlider(const QString& variable, int minimum, int maximum,
                                            const QString& caption, int width)
{
    ZkSliderSettings settings;
    settings.flags = ZkSliderSettings::Caption | ZkSliderSettings::ValueLabel | ZkSliderSettings::MinLabel
                     | ZkSliderSettings::MaxLabel;
    settings.caption = caption;
    settings.unit = tr("%");
    settings.width = width;
    settings.step = 1;
    settings.pageStep = 1;
    // The limits go into the proxy, not into the slider settings. The editor is returned rather
    // than its layout, so that the caller can place it later than it was created.
    return addValueEditor(
        new ZkValueEditorSlider(new ZkValueProxyIntegerSysVar(variable, minimum, maximum), settings, nullptr));
}
