// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#ifndef DECODINGCONVERTER_H
#define DECODINGCONVERTER_H

#include "documentconverter.h"
#include "encodingdeclarations.h"

#include <QByteArray>
#include <QString>

#include <memory>

class QTextCodec;
class QTextDecoder;
class QTextEncoder;

namespace Documents {

// How the encoding of a document's bytes is found, as the format's own
// readers find it. A UTF-16 byte order mark comes first in every rule but
// the first.
enum class EncodingRule {
    AsTheyStand, // plain text from a pipe: the bytes
    ByteOrderMark, // plain text: UTF-16 by its mark, else the bytes
    Html, // a <meta> in the first 1024 bytes
    Xml, // the XML declaration
    Po, // the header's charset
    Detected, // UTF-8 if its first 64 KiB are, else what uchardet finds
    Subtitle, // detected, and marked as UTF-8 once decoded
    Utf8, // UTF-8 by its standard (WebVTT): else an error
};

// The names users give with -e and --output-encoding: empty for the
// document's own, and for UTF-8 out.
struct Encodings
{
    QByteArray input;
    QByteArray output;
};

// Whether Qt's codecs know the encoding named.
bool isKnownEncoding(const QByteArray &name);

// A converter of UTF-8 behind the decoding of its document: the first bytes
// say the encoding, the rest is decoded as it streams by (the decoder keeps
// a character cut between blocks), and the declaration that named it is
// rewritten to name the encoding the output is in, only its bytes. UTF-8
// input goes through untouched. A byte with no character in the encoding,
// or a character the output's encoding cannot hold, is an error at its
// line (and column).
class DecodingConverter : public DocumentConverter
{
public:
    DecodingConverter(std::unique_ptr<DocumentConverter> converter, EncodingRule rule,
                      Encodings encodings);
    ~DecodingConverter() override;

    using DocumentConverter::feed;
    bool feed(const char *data, int size, QByteArray &out) override;
    bool finish(QByteArray &out) override;

    // Whether a byte to come may still be an error of the decoding: not once
    // the first bytes said UTF-8 and the output is UTF-8.
    bool mayStillFail() const { return !decided || decoder != nullptr || outputCodec != nullptr; }

private:
    bool decide(bool atEnd);
    bool decideByRule(bool atEnd);
    bool detect();
    bool startDecoding(QTextCodec *codec, int skipped);
    bool decode(const char *data, int size, bool isLast, QByteArray &out);
    bool decodeByTable(const char *data, int size, QByteArray &decoded);
    bool failDecoding(qint64 line);
    bool pass(QByteArray &bytes, bool isLast, QByteArray &out);
    bool encode(const QByteArray &converted, bool isLast, QByteArray &out);
    bool encodeText(const QString &text, QByteArray &out);
    bool failFrom(const DocumentConverter &failed);
    bool findsDeclaration() const;

    std::unique_ptr<DocumentConverter> converter;
    EncodingRule rule;
    Encodings encodings;
    QByteArray head;
    bool decided = false;
    bool failed = false;
    bool isFirstPass = true;
    // The first of the decoded bytes, held until the declaration is found.
    QByteArray inputHead;
    bool inputHeadDone = true;
    // The input's encoding, when it is decoded; its name for messages.
    QTextCodec *inputCodec = nullptr;
    std::unique_ptr<QTextDecoder> decoder;
    bool rejectsControls = false;
    // For an encoding of a character a byte, each byte's UTF-8, read once
    // from the decoder, which then decodes nothing: it takes three passes
    // over the text (its own, the check of what it gave, and UTF-8) where
    // the table takes one.
    struct ByteTable;
    std::unique_ptr<ByteTable> byteTable;
    // What the table decoded, in room kept from block to block.
    QByteArray decodedBytes;
    qint64 decodedLines = 1;
    QString pendingHighSurrogate;
    // The output's encoding, when it is not UTF-8, with what comes before it.
    QTextCodec *outputCodec = nullptr;
    QByteArray outputMark;
    std::unique_ptr<QTextDecoder> convertedDecoder;
    std::unique_ptr<QTextEncoder> encoder;
    QByteArray outputHead;
    bool outputHeadDone = true;
    qint64 outputLine = 1;
    qint64 outputColumn = 1;
    QByteArray converted;
};

} // namespace Documents

#endif // DECODINGCONVERTER_H
