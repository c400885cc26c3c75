// The spacing check the tutorial's texts share: the pages' bodies and the
// viewers' notes read as ordinary text once their Greek letters are in place.
#pragma once

#include <QChar>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>

namespace tutorial::checks {

inline bool IsGreek(QChar c) {
    return c.unicode() >= 0x0391 && c.unicode() <= 0x03C9;
}

// The spacing of ordinary text: no two blanks in a row, no blank before a
// mark, no letter glued to a Greek letter where a blank belongs ("Cα" names
// an atom and stays joined).
inline void ExpectReadsAsOrdinaryText(const QString& text) {
    SCOPED_TRACE(text.toStdString());
    EXPECT_FALSE(text.contains(QStringLiteral("  "))) << "two blanks in a row";
    for (const QChar mark : {u'.', u',', u';', u':', u')'}) {
        EXPECT_FALSE(text.contains(QString(u' ') + mark))
            << "a blank before " << char(mark.unicode());
    }
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        const bool atomName =
            text[i] == u'C' && text[i + 1] == QChar(0x03B1) && (i == 0 || !text[i - 1].isLetter());
        const bool glued =
            (text[i].isLetter() && !IsGreek(text[i]) && IsGreek(text[i + 1]) && !atomName) ||
            (IsGreek(text[i]) && text[i + 1].isLetter());
        EXPECT_FALSE(glued) << "a letter glued to a Greek letter at "
                            << text.mid(std::max<qsizetype>(0, i - 8), 16).toStdString();
    }
}

} // namespace tutorial::checks
