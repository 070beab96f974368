// The command line below the drawing: a history of what was typed and answered, and
// the prompt. Runs the host's own SETVAR, GETVAR and QUIT, and the registered commands.
#pragma once

#include <QWidget>

class QLineEdit;
class QPlainTextEdit;

class ZkCommandLine : public QWidget {
    Q_OBJECT
public:
    explicit ZkCommandLine(QWidget* parent);

public slots:
    // Echoes `line` into the history and runs it.
    void execute(const QString& line);
    void appendHistory(const QString& text);

signals:
    void quitRequested();
    // Every line the history gets.
    void historyAppended(const QString& text);

private slots:
    void executeInput();

private:
    bool runBuiltIn(const QString& word, const QString& arguments);
    void setVar(const QString& arguments);
    void getVar(const QString& arguments);
    void quit(const QString& arguments);

    QPlainTextEdit* m_history = nullptr;  // owned by the widget tree
    QLineEdit* m_input = nullptr;         // owned by the widget tree
};
