// The "Application Preferences" dialog: page list, search field, page stack, buttons.
#pragma once

#include <TZkxUiWidget.h>
#include <ZkxUiDialog.h>

class QListWidget;
class QListWidgetItem;
class QStackedWidget;
class ZkPageArea;
class ZkPreferencePage;
class ZkSearchWidgetBox;

class ZkPreferencesDlg : public TZkxUiWidget<ZkxUiDialog> {
    Q_OBJECT
public:
    explicit ZkPreferencesDlg(QWidget* parent);
    ~ZkPreferencesDlg() override;

    bool createControls() override;
    void addPage(ZkPreferencePage* page);
    // Shows `page` when it is one of the dialog's pages.
    void setPage(ZkPreferencePage* page);
    // Shows the page of `row`; a row that does not exist shows the first page.
    void setPage(int row);

    // A warning box titled "Zentrik" over the dialog; the detail follows the message directly.
    static void showMessage(const QString& message, const QString& detail);

protected:
    // Tab follows the layouts in reading order, whatever order the widgets were made in.
    bool focusNextPrevChild(bool next) override;
    // Fitted to the screen as it is shown: its screen, its frame and its laid-out size are known then.
    void showEvent(QShowEvent* event) override;

protected slots:
    void changePage(QListWidgetItem* current, QListWidgetItem* previous);
    void acceptIfValid() override;
    void doHelp() override;
    void reject() override;

private slots:
    void onNextPage();
    void onPreviousPage();

private:
    void createShortcuts();
    // Shows the page `offset` rows from the current one, going round at either end.
    void stepPage(int offset);
    // Runs `step` on each page in order; false at the first page that refuses.
    bool forEachPage(bool (ZkPreferencePage::*step)());
    void readSettings();
    void writeSettings();
    // The area of the screen the dialog's client area may take: the available area less the frame.
    QRect roomOnScreen() const;
    void fitToScreen();

    QListWidget* m_pageList = nullptr;       // owned by the widget tree
    QStackedWidget* m_pages = nullptr;       // owned by the widget tree
    ZkPageArea* m_pageArea = nullptr;        // owned by the widget tree
    ZkSearchWidgetBox* m_searchBox = nullptr;  // owned by the widget tree
};
