// Small helpers that build the controls of the schedule windows: positions and sizes in twips, the
// control's name as objectName (Name_3 for element 3 of an array) and the language-text number as
// the property "Tag".
#pragma once

#include "core/ui/form_translation.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace kr7::schedule_widgets {

inline int twips(int value) { return value / 15; }

inline QString arrayName(const QString& name, int index) { return name + QLatin1Char('_') + QString::number(index); }

template <typename W>
W* place(W* w, const QString& name, int left, int top, int width, int height, int tag)
{
    Named(w, name, tag)->setGeometry(twips(left), twips(top), std::max(1, twips(width)), std::max(1, twips(height)));
    return w;
}

inline QLineEdit* lineEdit(QWidget* parent, const QString& name, int left, int top, int width, int height,
                           const QString& text = {}, int tag = 0)
{
    auto* w = place(new QLineEdit(parent), name, left, top, width, height, tag);
    w->setText(text);
    return w;
}

inline QLabel* label(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                     int height, int tag = 0)
{
    return place(new QLabel(text, parent), name, left, top, width, height, tag);
}

inline QPushButton* button(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                           int height, int tag = 0)
{
    return place(new QPushButton(text, parent), name, left, top, width, height, tag);
}

inline QCheckBox* checkBox(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                           int height, int tag = 0)
{
    return place(new QCheckBox(text, parent), name, left, top, width, height, tag);
}

inline QRadioButton* radio(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                           int height, int tag = 0)
{
    return place(new QRadioButton(text, parent), name, left, top, width, height, tag);
}

inline QGroupBox* groupBox(QWidget* parent, const QString& name, const QString& text, int left, int top, int width,
                           int height, int tag = 0)
{
    return place(new QGroupBox(text, parent), name, left, top, width, height, tag);
}

inline QFrame* frame(QWidget* parent, const QString& name, int left, int top, int width, int height)
{
    auto* f = place(new QFrame(parent), name, left, top, width, height, 0);
    f->setFrameShape(QFrame::Box);
    f->setAutoFillBackground(true);
    return f;
}

inline QListWidget* listBox(QWidget* parent, const QString& name, int left, int top, int width, int height)
{
    return place(new QListWidget(parent), name, left, top, width, height, 0);
}

inline QTimer* timer(QObject* parent, const QString& name)
{
    auto* t = new QTimer(parent);
    t->setObjectName(name);
    t->setSingleShot(true);
    t->setInterval(1000);
    return t;
}

}  // namespace kr7::schedule_widgets
