// Dialogs for tests: records every box and beep instead of showing it, and
// answers input boxes from a queue.
#pragma once

#include "lvxplatform/forms.h"

#include <QString>

#include <deque>
#include <functional>
#include <vector>

namespace lvx::testing {

class RecordingDialogs : public forms::Dialogs {
public:
    struct Box {
        QString text;
        forms::MsgButtons buttons;
        forms::MsgIcon icon;
        QString title;
    };

    forms::MsgResult MsgBox(QWidget*, const QString& text, forms::MsgButtons buttons,
                            forms::MsgIcon icon, const QString& title) override {
        boxes.push_back({text, buttons, icon, title});
        return answer;
    }
    QString InputBox(QWidget*, const QString& prompt, const QString& title,
                     const QString& defaultText) override {
        prompts.push_back(prompt);
        inputTitles.push_back(title);
        inputDefaults.push_back(defaultText);
        if (whileAsking) {
            whileAsking();
        }
        if (inputs.empty()) {
            return {};
        }
        QString next = inputs.front();
        inputs.pop_front();
        return next;
    }
    void Beep() override { ++beeps; }

    std::vector<Box> boxes;
    std::vector<QString> prompts;
    std::vector<QString> inputTitles;
    std::vector<QString> inputDefaults;
    // Runs while an input box is open, as the user's events would.
    std::function<void()> whileAsking;
    std::deque<QString> inputs;
    forms::MsgResult answer = forms::MsgResult::Ok;
    int beeps = 0;
};

} // namespace lvx::testing
