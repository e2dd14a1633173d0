// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef SUBTITLECONVERTERS_H
#define SUBTITLECONVERTERS_H

#include "lineconverter.h"
#include "textconverter.h"

#include <QVector>

namespace Documents {

// SubRip: cue numbers, timing lines and blank lines stay; every other line
// is cue text, converted with its tags and {\an8} overrides kept.
class SrtConverter : public LineConverter
{
public:
    explicit SrtConverter(Direction direction);

protected:
    bool convertLine(const QByteArray &line, const QByteArray &ending, QByteArray &out) override;

private:
    TextConverter text;
};

// WebVTT: the header, NOTE, STYLE and REGION blocks, cue identifiers and
// timing lines stay, but for the header's Language line, which switches as
// lang does; cue text is converted with its tags kept, except the text of a
// <lang> span in a language other than Serbian.
class VttConverter : public LineConverter
{
public:
    explicit VttConverter(Direction direction);

    void continueAfter(qint64 lineCount) override;

protected:
    bool convertLine(const QByteArray &line, const QByteArray &ending, QByteArray &out) override;

private:
    enum class Block { Header, Between, Kept, CueHead, CueText };

    void startBlock(const QByteArray &line);
    void convertHeaderLine(const QByteArray &line, QByteArray &out) const;
    void convertCueText(const QByteArray &line, QByteArray &out);

    Direction direction;
    TextConverter text;
    Block block = Block::Header;
    // For each open <lang> span: whether its text stays as it is.
    QVector<bool> keptLanguages;
};

// Advanced SubStation Alpha (ass, ssa): only the text of a Dialogue line in
// [Events] is converted, the last of the fields the section's Format line
// names (the commas before it cut fields, those in it are text), with its
// override blocks and \N, \n, \h escapes kept. Script Info, styles,
// Comment lines, embedded fonts and pictures stay byte for byte.
class AssConverter : public LineConverter
{
public:
    explicit AssConverter(Direction direction);

protected:
    bool convertLine(const QByteArray &line, const QByteArray &ending, QByteArray &out) override;

private:
    void convertDialogue(const QByteArray &line, int start, QByteArray &out);

    TextConverter text;
    bool inEvents = false;
    // Fields in a Dialogue line: ten in both ASS and SSA, unless the
    // section's Format line says otherwise.
    int fieldCount = 10;
};

// MicroDVD (sub): lines of {start}{end}text, where the text after the frame
// numbers is converted with its | line breaks and {y:i} control codes kept;
// the {1}{1}23.976 line that gives the frame rate stays.
class MicroDvdConverter : public LineConverter
{
public:
    explicit MicroDvdConverter(Direction direction);

protected:
    bool convertLine(const QByteArray &line, const QByteArray &ending, QByteArray &out) override;

private:
    TextConverter text;
};

} // namespace Documents

#endif // SUBTITLECONVERTERS_H
