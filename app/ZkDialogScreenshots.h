// Renders every page of the next modal dialog, and the main window behind it, to PNG
// files, then cancels the dialog.
#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QWidget;

class ZkDialogScreenshots : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Waiting, Saved, Failed };

    ZkDialogScreenshots(const QString& folder, QWidget* mainWindow, QObject* parent = nullptr);

    // Starts watching; call it before opening the dialog, whose modal loop then runs the watch.
    void arm();
    Outcome outcome() const { return m_outcome; }

signals:
    void saved(const QString& path);
    void failed(const QString& message);

private slots:
    void poll();

private:
    bool savePages(QWidget* dialog);
    bool save(QWidget* widget, const QString& baseName);

    QTimer m_timer;
    QString m_folder;
    QWidget* m_mainWindow;  // not owned
    Outcome m_outcome = Outcome::Waiting;
};
