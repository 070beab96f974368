// The rounded search field under the page list, and the list of hits it drops down.
#pragma once

#include <ZkxUiWidgets.h>

#include <QList>
#include <QObject>

class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class ZkPreferencePage;
class ZkPreferencesDlg;
class ZkWidgetCompletion;

class ZkSearchWidgetBox : public ZkxUiEdit {
    Q_OBJECT
public:
    ZkSearchWidgetBox(ZkPreferencesDlg* dialog, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;

protected slots:
    void onReturnPressed();

private:
    ZkWidgetCompletion* m_completion;  // a Qt child of this box
};

// Finds the dialog's texts that contain the field's text, rebuilt from the live widgets on
// every search, and lists them in a popup under the field.
class ZkWidgetCompletion : public QObject {
    Q_OBJECT
public:
    // One hit: exactly one of control and tree entry is set.
    struct FindResult {
        ZkPreferencePage* page;
        QWidget* control;
        QTreeWidgetItem* item;
        QString text;
    };

    ZkWidgetCompletion(ZkPreferencesDlg* dialog, QLineEdit* field);
    ~ZkWidgetCompletion() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void onItemSelected();
    void onItemSelectionChanged();
    void preventSuggest();
    void autoSuggest();

private:
    void visit(QWidget* widget, ZkPreferencePage* page);
    void visitItem(QTreeWidgetItem* item, ZkPreferencePage* page);
    void addIfFound(const FindResult& result);
    void showResults();
    QTreeWidget* popup();

    QLineEdit* m_field;
    ZkPreferencesDlg* m_dialog;
    QTreeWidget* m_popup;  // owned; a window of its own, null until the first hits
    QTimer* m_timer;       // a Qt child of this object
    QList<FindResult> m_results;
};
