/*
 * Reads command lines and answers them in a short history. Return in the prompt leads through
 * executeInput() to execute(), which other code can also call directly. It echoes the line, splits
 * off the first word, tries the built-in table and hands the word to the host's registered
 * commands when no built-in matches. Answers go through appendHistory(), so listeners of
 * historyAppended get the same text as the widget.
 */
#include "ZkCommandLine.h"

#include "ZkSysVar.h"

#include <zkhost.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QVBoxLayout>
#include <utility>

namespace {

constexpr int kHistoryLines = 4;
constexpr int kHistoryLimit = 1000;

// The first word of `text` and the rest, both trimmed.
std::pair<QString, QString> splitFirstWord(const QString& text)
{
    static const QRegularExpression blank(QStringLiteral("\\s"));
    const QString trimmed = text.trimmed();
    const int end = trimmed.indexOf(blank);
    if (end < 0)
        return {trimmed, QString()};
    // "SETVAR  PICKBOX 5" has its first blank at index 6 and splits into "SETVAR" and "PICKBOX 5";
    // the second trim removes the extra blank.
    return {trimmed.left(end), trimmed.mid(end + 1).trimmed()};
}

QString describe(const ZkSysVar& var) { return var.name() + QStringLiteral(" = ") + var.displayValue(); }

} // namespace

ZkCommandLine::ZkCommandLine(QWidget* parent) : QWidget(parent)
{
    m_history = new QPlainTextEdit(this);
    m_history->setReadOnly(true);
    m_history->setMaximumBlockCount(kHistoryLimit);
    m_history->setFocusPolicy(Qt::NoFocus);
    m_history->setAccessibleName(tr("Command history"));
    // Frame and document margin take room at the top and at the bottom, hence twice.
    const int margins = 2 * (m_history->frameWidth() + int(m_history->document()->documentMargin()));
    m_history->setFixedHeight(m_history->fontMetrics().lineSpacing() * kHistoryLines + margins);

    auto* prompt = new QLabel(tr("Command:"), this);
    m_input = new QLineEdit(this);
    prompt->setBuddy(m_input);
    connect(m_input, &QLineEdit::returnPressed, this, &ZkCommandLine::executeInput);

    auto* promptRow = new QHBoxLayout;
    promptRow->addWidget(prompt);
    promptRow->addWidget(m_input, 1);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_history);
    column->addLayout(promptRow);
    setFocusProxy(m_input);
}

void ZkCommandLine::execute(const QString& line)
{
    const QString text = line.trimmed();
    appendHistory(tr("Command: %1").arg(text));
    // A bare Return is still echoed, but there is no word to run.
    if (text.isEmpty())
        return;
    const auto [word, arguments] = splitFirstWord(text);
    if (runBuiltIn(word, arguments))
        return;
    if (!zkhost::runCommand(word))
        appendHistory(tr("Unknown command \"%1\". ").arg(word.toUpper()));
}

void ZkCommandLine::appendHistory(const QString& text)
{
    m_history->appendPlainText(text);
    emit historyAppended(text);
}

// The prompt is emptied first: a command may open a modal dialog and keep it open.
void ZkCommandLine::executeInput()
{
    const QString line = m_input->text();
    m_input->clear();
    execute(line);
}

// True means a built-in took the word, even when it then rejected its arguments, so execute() adds
// no second message. Built-ins are tried first and so win over a registered command of the same
// name.
bool ZkCommandLine::runBuiltIn(const QString& word, const QString& arguments)
{
    using Handler = void (ZkCommandLine::*)(const QString&);
    static const struct {
        const char* name;
        Handler handler;
    } kBuiltIns[] = {
        {"SETVAR", &ZkCommandLine::setVar},
        {"GETVAR", &ZkCommandLine::getVar},
        {"QUIT", &ZkCommandLine::quit},
    };
    for (const auto& builtIn : kBuiltIns) {
        if (word.compare(QLatin1String(builtIn.name), Qt::CaseInsensitive) == 0) {
            (this->*builtIn.handler)(arguments);
            return true;
        }
    }
    return false;
}

void ZkCommandLine::setVar(const QString& arguments)
{
    const auto [name, value] = splitFirstWord(arguments);
    // The value is all that follows the name, so it may hold blanks but cannot be empty: "SETVAR
    // PICKBOX" gets the usage line.
    if (name.isEmpty() || value.isEmpty()) {
        appendHistory(tr("Usage: SETVAR NAME VALUE"));
        return;
    }
    std::optional<ZkSysVar> var = ZkSysVar::read(name);
    if (!var)
        appendHistory(tr("SETVAR: unknown variable %1").arg(name.toUpper()));
    else if (!var->assign(value))
        appendHistory(tr("SETVAR: %1 is not a valid value for %2").arg(value, var->name()));
    else
        appendHistory(describe(*var));
}

void ZkCommandLine::getVar(const QString& arguments)
{
    const auto [name, rest] = splitFirstWord(arguments);
    // A second word gets the usage line, not an answer for the first.
    if (name.isEmpty() || !rest.isEmpty()) {
        appendHistory(tr("Usage: GETVAR NAME"));
        return;
    }
    const std::optional<ZkSysVar> var = ZkSysVar::read(name);
    appendHistory(var ? describe(*var) : tr("GETVAR: unknown variable %1").arg(name.toUpper()));
}

// Only asks: the main window answers with close(), which the user can still call off.
void ZkCommandLine::quit(const QString&) { emit quitRequested(); }
