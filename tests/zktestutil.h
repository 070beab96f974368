// Small fixtures shared by the test programs.
#pragma once

#include <zked.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <sys/resource.h>

namespace zktest {

// While it lives, files of this process cannot grow beyond `bytes`: a write past that is cut
// short or fails, as on a full disk. The signal that would end the process is ignored meanwhile.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) : m_handler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &m_limit);
        rlimit lowered = m_limit;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_limit);
        std::signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    void (*m_handler)(int);
    rlimit m_limit{};
};

// A text as the user reads it where Qt shows it: as it is, or as markup when the widget
// (a label, a message box, a tooltip) takes it for markup.
inline QString shownText(const QString& text, Qt::TextFormat format)
{
    if (format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text)))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// Acts on the next modal widget once it runs; arm it before the call that opens it.
inline void whenModal(std::function<void(QWidget*)> action)
{
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, action]() {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            action(modal);
        }
    });
    timer->start();
}

// Clicks a button of every message box that opens while it lives, and keeps their texts.
class MessageBoxAnswers {
public:
    explicit MessageBoxAnswers(const QString& button = QString()) : m_button(button)
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { answer(); });
        m_timer.start();
    }
    QStringList texts;

private:
    void answer()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        texts << box->text();
        QAbstractButton* chosen = box->buttons().value(0);
        for (QAbstractButton* button : box->buttons())
            if (button->text() == m_button)
                chosen = button;
        chosen->click();
    }
    QString m_button;
    QTimer m_timer;
};

inline short getShort(const wchar_t* name)
{
    resbuf value{};
    return zkedGetVar(name, &value) == RTNORM && value.restype == RTSHORT ? value.resval.rint : -32768;
}

inline void setShort(const wchar_t* name, short number)
{
    resbuf value{};
    value.restype = RTSHORT;
    value.resval.rint = number;
    zkedSetVar(name, &value);
}

inline double getReal(const wchar_t* name)
{
    resbuf value{};
    return zkedGetVar(name, &value) == RTNORM && value.restype == RTREAL ? value.resval.rreal : -1.0;
}

inline void setReal(const wchar_t* name, double number)
{
    resbuf value{};
    value.restype = RTREAL;
    value.resval.rreal = number;
    zkedSetVar(name, &value);
}

inline QString getString(const wchar_t* name)
{
    resbuf value{};
    if (zkedGetVar(name, &value) != RTNORM || value.restype != RTSTR)
        return QStringLiteral("<unreadable>");
    const QString text = QString::fromWCharArray(value.resval.rstring);
    std::free(value.resval.rstring);
    return text;
}

inline void setString(const wchar_t* name, const QString& text)
{
    const std::wstring wide = text.toStdWString();
    resbuf value{};
    value.restype = RTSTR;
    value.resval.rstring = const_cast<wchar_t*>(wide.c_str());
    zkedSetVar(name, &value);
}

} // namespace zktest
