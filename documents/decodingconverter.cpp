// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "decodingconverter.h"

#include "utf8decoding.h"

#include <QCoreApplication>
#include <QTextCodec>

#include <uchardet/uchardet.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

namespace Documents {

namespace {

// The bytes uchardet reads, and in which all must be UTF-8 for a document
// to be UTF-8.
constexpr int detectionWindow = 64 << 10;
// How far a declaration may move in the first bytes once they are decoded
// and converted: four bytes of UTF-8 for each byte of them.
constexpr int movedWindowFactor = 4;
constexpr int utf8Mib = 106;
constexpr int utf16Mibs[] = { 1013, 1014, 1015, 1017, 1018, 1019 };

const QByteArray utf8Mark("\xEF\xBB\xBF");
const QByteArray utf16LittleEndianMark("\xFF\xFE");
const QByteArray utf16BigEndianMark("\xFE\xFF");

QString tr(const char *text)
{
    return QCoreApplication::translate("Documents", text);
}

bool isUtf8(const QTextCodec *codec)
{
    return codec != nullptr && codec->mibEnum() == utf8Mib;
}

bool isUtf16(const QTextCodec *codec)
{
    for (const int mib : utf16Mibs) {
        if (codec->mibEnum() == mib)
            return true;
    }
    return false;
}

// A byte's character in UTF-8 and its length, 0 for a byte with none.
struct ByteCharacter
{
    char bytes[4];
    int length;
};

// Whether a code is what the decoding refuses: no character, or a C1
// control where Qt gives one for a byte a Windows code page leaves out.
bool isRefused(ushort code, bool rejectsControls)
{
    return code == 0xFFFD || (rejectsControls && code >= 0x80 && code <= 0x9F);
}

bool isAmong(const QByteArray &label, std::initializer_list<const char *> labels)
{
    for (const char *entry : labels) {
        if (label == entry)
            return true;
    }
    return false;
}

// A label as the WHATWG Encoding Standard resolves it where it differs
// from Qt: Latin-1 and ASCII are Windows-1252, Latin-5 is Windows-1254, and
// a <meta> that says UTF-16 means UTF-8.
QTextCodec *codecForLabel(const QByteArray &written, DeclarationKind kind)
{
    const QByteArray label = written.trimmed().toLower();
    if (kind == DeclarationKind::Html) {
        if (isAmong(label,
                    { "ansi_x3.4-1968", "ascii", "cp1252", "cp819", "csisolatin1", "ibm819",
                      "iso-8859-1", "iso-ir-100", "iso8859-1", "iso88591", "iso_8859-1",
                      "iso_8859-1:1987", "l1", "latin1", "us-ascii", "windows-1252", "x-cp1252" }))
            return QTextCodec::codecForName("windows-1252");
        if (isAmong(label,
                    { "csisolatin5", "iso-8859-9", "iso-ir-148", "iso8859-9", "iso88599",
                      "iso_8859-9", "iso_8859-9:1989", "l5", "latin5", "windows-1254",
                      "x-cp1254" }))
            return QTextCodec::codecForName("windows-1254");
        if (isAmong(label,
                    { "utf-16", "utf-16le", "utf-16be", "unicodefeff", "unicodefffe", "csunicode",
                      "iso-10646-ucs-2", "ucs-2", "unicode" }))
            return QTextCodec::codecForMib(utf8Mib);
        if (label == "x-user-defined")
            return nullptr;
    }
    // A PO template's placeholder, before anyone chose one.
    if (kind == DeclarationKind::Po && label == "charset")
        return QTextCodec::codecForMib(utf8Mib);
    return label.isEmpty() ? nullptr : QTextCodec::codecForName(label);
}

// The line of the first byte that begins no UTF-8 sequence, 0 when there is
// none; a sequence that the end cuts counts only `atEnd`.
qint64 firstInvalidUtf8Line(const QByteArray &bytes, bool atEnd)
{
    const auto *at = reinterpret_cast<const unsigned char *>(bytes.constData());
    const auto *const end = at + bytes.size();
    qint64 line = 1;
    while (at < end) {
        const Transliteration::DecodedCharacter character = Transliteration::decodeUtf8(at, end);
        if (character.length == 0)
            return atEnd ? line : 0;
        if (character.codePoint == Transliteration::noCodePoint)
            return line;
        if (*at == '\n')
            ++line;
        at += character.length;
    }
    return 0;
}

// What uchardet finds, if Qt can decode it: none where it has no answer.
QTextCodec *detectedCodec(const QByteArray &bytes)
{
    uchardet_t detector = uchardet_new();
    QTextCodec *codec = nullptr;
    if (uchardet_handle_data(detector, bytes.constData(), std::size_t(bytes.size())) == 0) {
        uchardet_data_end(detector);
        const QByteArray name(uchardet_get_charset(detector));
        if (!name.isEmpty() && name.toUpper() != "ASCII")
            codec = QTextCodec::codecForName(name);
    }
    uchardet_delete(detector);
    return isUtf8(codec) ? nullptr : codec;
}

DeclarationKind declarationKind(EncodingRule rule)
{
    switch (rule) {
    case EncodingRule::Html:
        return DeclarationKind::Html;
    case EncodingRule::Xml:
        return DeclarationKind::Xml;
    default:
        return DeclarationKind::Po;
    }
}

QString characterName(const QString &character)
{
    return QStringLiteral("U+%1 %2")
        .arg(character.toUcs4().value(0), 4, 16, QLatin1Char('0'))
        .toUpper()
        .arg(character);
}

// Each byte's character, when the encoding gives one character for every
// byte whatever stands around it, as every single-byte code page does: the
// 256 bytes decoded forwards and backwards give each byte the same one.
std::optional<std::array<ByteCharacter, 256>> readByteCharacters(QTextCodec *codec,
                                                                 bool rejectsControls)
{
    QByteArray forwards(256, Qt::Uninitialized);
    QByteArray backwards(256, Qt::Uninitialized);
    for (int byte = 0; byte < 256; ++byte) {
        forwards[byte] = char(byte);
        backwards[255 - byte] = char(byte);
    }
    const std::unique_ptr<QTextDecoder> forwardDecoder(
        codec->makeDecoder(QTextCodec::IgnoreHeader));
    const std::unique_ptr<QTextDecoder> backwardDecoder(
        codec->makeDecoder(QTextCodec::IgnoreHeader));
    const QString forwardText = forwardDecoder->toUnicode(forwards);
    const QString backwardText = backwardDecoder->toUnicode(backwards);
    if (forwardText.size() != 256 || backwardText.size() != 256 || forwardDecoder->needsMoreData()
        || backwardDecoder->needsMoreData())
        return std::nullopt;
    std::array<ByteCharacter, 256> characters{};
    for (int byte = 0; byte < 256; ++byte) {
        const QChar character = forwardText.at(byte);
        if (character != backwardText.at(255 - byte) || character.isSurrogate())
            return std::nullopt;
        ByteCharacter &entry = characters[std::size_t(byte)];
        if (isRefused(character.unicode(), rejectsControls))
            continue;
        const QByteArray utf8 = QString(character).toUtf8();
        std::memcpy(entry.bytes, utf8.constData(), std::size_t(utf8.size()));
        entry.length = utf8.size();
    }
    return characters;
}

bool keepsAscii(const std::array<ByteCharacter, 256> &characters)
{
    for (int byte = 0; byte < 0x80; ++byte) {
        const ByteCharacter &character = characters[std::size_t(byte)];
        if (character.length != 1 || character.bytes[0] != char(byte))
            return false;
    }
    return true;
}

constexpr std::uint64_t highBits = 0x8080808080808080u;
constexpr std::uint64_t lowBits = 0x7F7F7F7F7F7F7F7Fu;

// The line feeds among eight bytes of ASCII: the bytes that XOR with '\n'
// to zero, each found by its high bit, exactly.
int lineFeedsIn(std::uint64_t eight)
{
    const std::uint64_t differences = eight ^ 0x0A0A0A0A0A0A0A0Au;
    const std::uint64_t zeros = ~(((differences & lowBits) + lowBits) | differences | lowBits);
    // At most one bit a byte, the top one: their sum lands in the top byte.
    return int(((zeros >> 7) * 0x0101010101010101u) >> 56);
}

} // namespace

struct DecodingConverter::ByteTable
{
    std::array<ByteCharacter, 256> characters;
    bool keepsAscii;
};

bool isKnownEncoding(const QByteArray &name)
{
    return QTextCodec::codecForName(name) != nullptr;
}

DecodingConverter::DecodingConverter(std::unique_ptr<DocumentConverter> documentConverter,
                                     EncodingRule encodingRule, Encodings userEncodings)
    : converter(std::move(documentConverter))
    , rule(encodingRule)
    , encodings(std::move(userEncodings))
{
    QTextCodec *const codec
        = encodings.output.isEmpty() ? nullptr : QTextCodec::codecForName(encodings.output);
    if (codec != nullptr && !isUtf8(codec))
        outputCodec = codec;
}

DecodingConverter::~DecodingConverter() = default;

bool DecodingConverter::feed(const char *data, int size, QByteArray &out)
{
    if (failed)
        return false;
    if (decided)
        return decode(data, size, false, out);
    head.append(data, size);
    if (!decide(false))
        return !failed;
    QByteArray bytes;
    bytes.swap(head);
    return decode(bytes.constData(), bytes.size(), false, out);
}

bool DecodingConverter::finish(QByteArray &out)
{
    if (failed || (!decided && !decide(true)))
        return false;
    QByteArray bytes;
    bytes.swap(head);
    const bool isDecoded = decode(bytes.constData(), bytes.size(), true, out);
    // The format's warnings, on the lines of the text as decoded, which are
    // the input's.
    for (const DocumentError &warning : converter->warnings())
        warn(warning.line, warning.reason);
    return isDecoded;
}

// Whether the first bytes say the encoding: false while more are needed,
// and false after fail() when they cannot be read.
bool DecodingConverter::decide(bool atEnd)
{
    QTextCodec *const given
        = encodings.input.isEmpty() ? nullptr : QTextCodec::codecForName(encodings.input);
    // UTF-16 given still comes out as UTF-16 when it has its mark.
    if (given != nullptr && !isUtf16(given))
        return startDecoding(given, 0);
    if (rule == EncodingRule::AsTheyStand && given == nullptr)
        return startDecoding(nullptr, 0);
    if (!atEnd && head.size() < utf8Mark.size())
        return false;
    const bool isLittleEndian = head.startsWith(utf16LittleEndianMark);
    if (isLittleEndian || head.startsWith(utf16BigEndianMark)) {
        if (outputCodec == nullptr) {
            outputCodec = QTextCodec::codecForName(isLittleEndian ? "UTF-16LE" : "UTF-16BE");
            outputMark = head.left(2);
        }
        return startDecoding(QTextCodec::codecForName(isLittleEndian ? "UTF-16LE" : "UTF-16BE"), 2);
    }
    if (given != nullptr)
        return startDecoding(given, 0);
    if (head.startsWith(utf8Mark))
        return startDecoding(nullptr, 0);
    return decideByRule(atEnd);
}

bool DecodingConverter::decideByRule(bool atEnd)
{
    switch (rule) {
    case EncodingRule::AsTheyStand:
    case EncodingRule::ByteOrderMark:
        return startDecoding(nullptr, 0);
    case EncodingRule::Html:
    case EncodingRule::Xml:
    case EncodingRule::Po: {
        const DeclarationKind kind = declarationKind(rule);
        const EncodingDeclaration declaration
            = findDeclaration(kind, head, atEnd, declarationWindow(kind));
        if (declaration.status == EncodingDeclaration::Status::NeedsMore)
            return false;
        if (declaration.status == EncodingDeclaration::Status::Absent)
            return startDecoding(nullptr, 0);
        QTextCodec *const codec = codecForLabel(declaration.name, kind);
        // A browser passes over a label it does not know; the others' readers stop.
        if (codec == nullptr && kind != DeclarationKind::Html) {
            failed = true;
            return fail(head.left(declaration.start).count('\n') + 1, 0,
                        tr("unknown encoding %1; give the encoding with -e")
                            .arg(QString::fromLatin1(declaration.name)));
        }
        return startDecoding(isUtf8(codec) ? nullptr : codec, 0);
    }
    case EncodingRule::Detected:
    case EncodingRule::Subtitle:
    case EncodingRule::Utf8:
        if (!atEnd && head.size() < detectionWindow)
            return false;
        return detect();
    }
    return startDecoding(nullptr, 0);
}

// UTF-8 when the first bytes are, else what uchardet finds in them.
bool DecodingConverter::detect()
{
    const QByteArray window = head.left(detectionWindow);
    const qint64 invalidLine = firstInvalidUtf8Line(window, window.size() == head.size());
    if (invalidLine == 0)
        return startDecoding(nullptr, 0);
    failed = true;
    if (rule == EncodingRule::Utf8)
        return fail(invalidLine, 0, tr("not valid UTF-8"));
    QTextCodec *const codec = detectedCodec(window);
    if (codec == nullptr)
        return fail(invalidLine, 0,
                    tr("not valid UTF-8, and its encoding could not be told: give it with -e"));
    failed = false;
    return startDecoding(codec, 0);
}

bool DecodingConverter::startDecoding(QTextCodec *codec, int skipped)
{
    decided = true;
    head.remove(0, skipped);
    if (codec == nullptr || isUtf8(codec))
        return true;
    inputCodec = codec;
    inputHeadDone = !findsDeclaration();
    decoder.reset(codec->makeDecoder(QTextCodec::IgnoreHeader));
    // Qt gives the C1 control of a byte that has no character in a Windows
    // code page, and nobody writes C1 controls in text.
    rejectsControls = !isUtf16(codec);
    if (const auto characters = readByteCharacters(codec, rejectsControls))
        byteTable = std::make_unique<ByteTable>(ByteTable{ *characters, keepsAscii(*characters) });
    // Players that guess a subtitle's encoding take a mark as the answer.
    if (rule == EncodingRule::Subtitle && outputCodec == nullptr && rejectsControls)
        outputMark = utf8Mark;
    return true;
}

bool DecodingConverter::decode(const char *data, int size, bool isLast, QByteArray &out)
{
    if (!decoder) {
        QByteArray bytes = QByteArray::fromRawData(data, size);
        return pass(bytes, isLast, out);
    }
    if (byteTable)
        return decodeByTable(data, size, decodedBytes) && pass(decodedBytes, isLast, out);
    QString text = pendingHighSurrogate + decoder->toUnicode(data, size);
    pendingHighSurrogate.clear();
    if (!isLast && !text.isEmpty() && text.at(text.size() - 1).isHighSurrogate()) {
        pendingHighSurrogate = text.right(1);
        text.chop(1);
    }
    qint64 line = decodedLines;
    for (const QChar character : qAsConst(text)) {
        const ushort code = character.unicode();
        if (isRefused(code, rejectsControls))
            return failDecoding(line);
        if (code == '\n')
            ++line;
    }
    if (isLast && decoder->needsMoreData())
        return failDecoding(line);
    decodedLines = line;
    QByteArray bytes = text.toUtf8();
    return pass(bytes, isLast, out);
}

// Each byte's UTF-8 written in one copy of four bytes, of which its length
// stays; a byte's character takes three at most. Where the table keeps
// ASCII as it is, eight bytes of ASCII go as they are, their line feeds
// counted at once.
bool DecodingConverter::decodeByTable(const char *data, int size, QByteArray &decoded)
{
    decoded.resize(3 * size + 1);
    char *const start = decoded.data();
    char *to = start;
    qint64 line = decodedLines;
    for (int i = 0; i < size; ++i) {
        if (byteTable->keepsAscii) {
            for (std::uint64_t eight; i + 8 <= size; i += 8, to += 8) {
                std::memcpy(&eight, data + i, sizeof eight);
                if ((eight & highBits) != 0)
                    break;
                std::memcpy(to, &eight, sizeof eight);
                line += lineFeedsIn(eight);
            }
            if (i == size)
                break;
        }
        const ByteCharacter &character = byteTable->characters[static_cast<unsigned char>(data[i])];
        if (character.length == 0)
            return failDecoding(line);
        std::memcpy(to, character.bytes, sizeof character.bytes);
        if (character.bytes[0] == '\n' && character.length == 1)
            ++line;
        to += character.length;
    }
    decoded.resize(int(to - start));
    decodedLines = line;
    return true;
}

bool DecodingConverter::failDecoding(qint64 line)
{
    failed = true;
    return fail(line, 0, tr("not valid %1").arg(QString::fromLatin1(inputCodec->name())));
}

// Into the document's converter, its declaration first made to say UTF-8:
// the decoded bytes are held until it is found.
bool DecodingConverter::pass(QByteArray &bytes, bool isLast, QByteArray &out)
{
    if (!inputHeadDone) {
        inputHead += bytes;
        const DeclarationKind kind = declarationKind(rule);
        const EncodingDeclaration declaration
            = findDeclaration(kind, inputHead, isLast, movedWindowFactor * declarationWindow(kind));
        if (declaration.status == EncodingDeclaration::Status::NeedsMore)
            return true;
        inputHeadDone = true;
        if (declaration.status == EncodingDeclaration::Status::Found
            && !isUtf8(codecForLabel(declaration.name, kind)))
            inputHead.replace(declaration.start, declaration.length,
                              kind == DeclarationKind::Html ? "utf-8" : "UTF-8");
        bytes.swap(inputHead);
        inputHead.clear();
    }
    if (isFirstPass) {
        isFirstPass = false;
        outputHeadDone = outputCodec == nullptr || !findsDeclaration();
        if (outputCodec == nullptr) {
            out += outputMark;
            outputMark.clear();
        } else {
            convertedDecoder.reset(QTextCodec::codecForMib(utf8Mib)->makeDecoder());
            // The mark of a UTF-16 input is written as it came; an encoding
            // the user gives comes with the mark Qt writes for it, if any.
            encoder.reset(outputCodec->makeEncoder(
                outputMark.isEmpty() ? QTextCodec::DefaultConversion : QTextCodec::IgnoreHeader));
        }
    }
    QByteArray &target = outputCodec == nullptr ? out : converted;
    if (outputCodec != nullptr)
        converted.resize(0);
    bool isConverted = bytes.isEmpty() || converter->feed(bytes, target);
    if (isLast)
        isConverted = isConverted && converter->finish(target);
    if (!isConverted)
        return failFrom(*converter);
    return outputCodec == nullptr || encode(converted, isLast, out);
}

// The converted UTF-8 in the output's encoding, its declaration (held until
// it is found) made to say so.
bool DecodingConverter::encode(const QByteArray &convertedBytes, bool isLast, QByteArray &out)
{
    QByteArray bytes = convertedBytes;
    if (!outputHeadDone) {
        outputHead += bytes;
        const DeclarationKind kind = declarationKind(rule);
        const int window = movedWindowFactor * declarationWindow(kind);
        const EncodingDeclaration declaration = findDeclaration(kind, outputHead, isLast, window);
        if (declaration.status == EncodingDeclaration::Status::NeedsMore)
            return true;
        outputHeadDone = true;
        bytes.swap(outputHead);
        outputHead.clear();
        // Any UTF-16 label says UTF-16 in a document with the mark.
        const bool isUtf16Output = isUtf16(outputCodec);
        const bool saysOutput = isUtf16Output
            ? declaration.name.toLower().startsWith("utf-16")
            : codecForLabel(declaration.name, kind) == outputCodec;
        if (declaration.status == EncodingDeclaration::Status::Found && !saysOutput)
            bytes.replace(declaration.start, declaration.length,
                          isUtf16Output ? QByteArray("UTF-16") : outputCodec->name());
    }
    out += outputMark;
    outputMark.clear();
    if (!encodeText(convertedDecoder->toUnicode(bytes), out))
        return false;
    if (isLast && convertedDecoder->needsMoreData()) {
        failed = true;
        return fail(outputLine, outputColumn, tr("not valid UTF-8"));
    }
    return true;
}

bool DecodingConverter::encodeText(const QString &text, QByteArray &out)
{
    const bool canEncode = outputCodec->canEncode(text);
    for (int i = 0; i < text.size(); ++i) {
        const QChar character = text.at(i);
        if (character == QLatin1Char('\n')) {
            ++outputLine;
            outputColumn = 1;
            continue;
        }
        if (character.isLowSurrogate())
            continue;
        const int length = character.isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        if (!canEncode && !outputCodec->canEncode(text.mid(i, length))) {
            failed = true;
            return fail(outputLine, outputColumn,
                        tr("%1 cannot be written in %2")
                            .arg(characterName(text.mid(i, length)),
                                 QString::fromLatin1(outputCodec->name())));
        }
        ++outputColumn;
    }
    out += encoder->fromUnicode(text);
    return true;
}

bool DecodingConverter::failFrom(const DocumentConverter &failedConverter)
{
    failed = true;
    const DocumentError &error = failedConverter.error();
    return fail(error.line, error.column, error.reason);
}

bool DecodingConverter::findsDeclaration() const
{
    return rule == EncodingRule::Html || rule == EncodingRule::Xml || rule == EncodingRule::Po;
}

} // namespace Documents
