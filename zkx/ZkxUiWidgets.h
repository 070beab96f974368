// The toolkit's controls and layouts: Qt's own, under the names the host's UI code uses,
// so that code can tell them apart from plain Qt widgets (the settings search does).
#pragma once

#include "TZkxUiWidget.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

// Base of the toolkit's own widgets (pages, previews), with its tooltip and help handling.
class ZkxUiWidget : public TZkxUiWidget<QWidget> {
    Q_OBJECT
public:
    explicit ZkxUiWidget(QWidget* parent = nullptr) : TZkxUiWidget<QWidget>(parent) {}
};

class ZkxUiCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit ZkxUiCheckBox(QWidget* parent = nullptr) : QCheckBox(parent) {}
    explicit ZkxUiCheckBox(const QString& text, QWidget* parent = nullptr) : QCheckBox(text, parent) {}
};

class ZkxUiComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ZkxUiComboBox(QWidget* parent = nullptr) : QComboBox(parent) {}
};

class ZkxUiGroupBox : public QGroupBox {
    Q_OBJECT
public:
    explicit ZkxUiGroupBox(QWidget* parent = nullptr) : QGroupBox(parent) {}
    explicit ZkxUiGroupBox(const QString& title, QWidget* parent = nullptr) : QGroupBox(title, parent) {}
};

class ZkxUiLabel : public QLabel {
    Q_OBJECT
public:
    explicit ZkxUiLabel(QWidget* parent = nullptr) : QLabel(parent) {}
    explicit ZkxUiLabel(const QString& text, QWidget* parent = nullptr) : QLabel(text, parent) {}
};

class ZkxUiPushButton : public QPushButton {
    Q_OBJECT
public:
    explicit ZkxUiPushButton(QWidget* parent = nullptr) : QPushButton(parent) {}
    explicit ZkxUiPushButton(const QString& text, QWidget* parent = nullptr) : QPushButton(text, parent) {}
};

class ZkxUiToolButton : public QToolButton {
    Q_OBJECT
public:
    explicit ZkxUiToolButton(QWidget* parent = nullptr) : QToolButton(parent) {}
};

class ZkxUiTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit ZkxUiTreeWidget(QWidget* parent = nullptr) : QTreeWidget(parent) {}
};

class ZkxUiMenu : public QMenu {
    Q_OBJECT
public:
    explicit ZkxUiMenu(QWidget* parent = nullptr) : QMenu(parent) {}
};

class ZkxUiAction : public QAction {
    Q_OBJECT
public:
    explicit ZkxUiAction(QObject* parent = nullptr) : QAction(parent) {}
    ZkxUiAction(const QString& text, QObject* parent = nullptr) : QAction(text, parent) {}
};

class ZkxUiSlider : public QSlider {
    Q_OBJECT
public:
    explicit ZkxUiSlider(QWidget* parent = nullptr) : QSlider(parent) {}
    explicit ZkxUiSlider(Qt::Orientation orientation, QWidget* parent = nullptr) : QSlider(orientation, parent) {}
};

// A line edit whose text a subclass may rewrite before it is taken.
class ZkxUiEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit ZkxUiEdit(QWidget* parent = nullptr) : QLineEdit(parent) {}
    explicit ZkxUiEdit(const QString& text, QWidget* parent = nullptr) : QLineEdit(text, parent) {}
    // Answers whether the text is acceptable; the base accepts any text unchanged.
    virtual bool convert(QString& text);
};

class ZkxUiHBoxLayout : public QHBoxLayout {
    Q_OBJECT
public:
    ZkxUiHBoxLayout() = default;
    explicit ZkxUiHBoxLayout(QWidget* parent) : QHBoxLayout(parent) {}
};

class ZkxUiVBoxLayout : public QVBoxLayout {
    Q_OBJECT
public:
    ZkxUiVBoxLayout() = default;
    explicit ZkxUiVBoxLayout(QWidget* parent) : QVBoxLayout(parent) {}
};
