// A window made of fake controls for the envelope tests: text boxes, check boxes, option buttons and
// lists by name (case-insensitive) and index.
#pragma once

#include "model/envelope/form_controls.h"

#include <QMap>

#include <memory>

namespace kr7::envelope::testing {

class FakeControl : public InputControl {
public:
    explicit FakeControl(QString type) : type_(std::move(type)) {}
    QString typeName() const override { return type_; }
    QString text() const override { return text_; }
    void setText(const QString& t) override { text_ = t; }
    std::int16_t value() const override { return value_; }
    std::int16_t value_ = 0;

private:
    QString type_;
    QString text_;
};

class FakeForm : public FormControls {
public:
    // Adding a name and index that already exist destroys the earlier control, so a reference kept
    // from the first add dangles. Otherwise the reference stays good while more controls are
    // added, as each one lives on the heap behind its unique_ptr.
    FakeControl& add(const QString& name, int index = -1, const QString& type = QStringLiteral("TextBox"))
    {
        auto& slot = controls_[key(name, index)];
        slot = std::make_unique<FakeControl>(type);
        return *slot;
    }
    FakeControl* get(const QString& name, int index = -1)
    {
        auto it = controls_.find(key(name, index));
        return it == controls_.end() ? nullptr : it->second.get();
    }
    InputControl* control(const QString& name, int index) override { return get(name, index); }
    // A missing control is passed over silently, and choosing one option button leaves the others
    // as they were.
    void setValue(const QString& name, int index, std::int16_t v) override
    {
        if (FakeControl* c = get(name, index))
            c->value_ = v;
    }
    // A list that was never added reads as position 0 with 0 entries, the default pair, so a test
    // that needs "none selected" calls addList first.
    int listIndex(const QString& name) override { return lists_.value(name.toLower()).first; }
    void setListIndex(const QString& name, int p) override { lists_[name.toLower()].first = p; }
    int listCount(const QString& name) override { return lists_.value(name.toLower()).second; }
    void addList(const QString& name, int count, int selected = -1) { lists_[name.toLower()] = {selected, count}; }

private:
    // Index -1 goes into the key as well: Name alone becomes "name#-1" and Name(2) becomes
    // "name#2".
    static QString key(const QString& name, int index) { return name.toLower() + "#" + QString::number(index); }
    std::map<QString, std::unique_ptr<FakeControl>> controls_;
    QMap<QString, QPair<int, int>> lists_;
};

}  // namespace kr7::envelope::testing
