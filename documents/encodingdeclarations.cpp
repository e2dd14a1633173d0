// SPDX-FileCopyrightText: 2026 The Slovoplet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "encodingdeclarations.h"

#include "asciicharacters.h"

namespace Documents {

namespace {

using Status = EncodingDeclaration::Status;

// Finds where the first bytes of an HTML page, an XML document or a PO catalogue name their
// encoding, and returns the name with its position and length, so that it can be replaced in
// place. findDeclaration cuts the bytes to a window and hands them to HtmlPrescan,
// findXmlDeclaration or findPoCharset. Their answer is Found, Absent, or NeedsMore when the bytes
// end too early to tell; NeedsMore becomes Absent once no more bytes can count. Nothing is kept
// between calls, so a caller that gets NeedsMore calls again with all the bytes from the start.
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r';
}

// ASCII alone, whatever the locale; bytes from 0x80 up come back unchanged.
char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c + ('a' - 'A')) : c;
}

// Only the bytes are lowered, so the word must be given in lower case. A word cut off by the end
// of the bytes does not match: "<MET" is not "<meta".
bool startsWithAt(const QByteArray &bytes, int at, const char *word)
{
    for (int i = 0; word[i] != '\0'; ++i) {
        if (at + i >= bytes.size() || lower(bytes.at(at + i)) != word[i])
            return false;
    }
    return true;
}

// The start counts from the beginning of the bytes passed in, so those must begin where the
// document does. The length may be 0, as for charset="", and the status is still Found.
EncodingDeclaration found(const QByteArray &bytes, int start, int length)
{
    return { Status::Found, start, length, bytes.mid(start, length) };
}

// The WHATWG prescan of the first bytes for a <meta>, in the order its
// steps take: comments, meta elements with their attributes, other tags
// with theirs skipped, other markup to its '>'.
class HtmlPrescan
{
public:
    explicit HtmlPrescan(const QByteArray &head)
        : bytes(head)
    {
    }

    // Absent or Found; NeedsMore when it ran into the end of the bytes.
    EncodingDeclaration run()
    {
        while (at < bytes.size()) {
            if (startsWithAt(bytes, at, "<!--")) {
                // The search starts at the comment's own dashes, so that the short form "<!-->"
                // closes itself.
                const int end = bytes.indexOf("-->", at + 2);
                if (end < 0)
                    return needsMore();
                at = end + 3;
            } else if (startsWithAt(bytes, at, "<meta") && at + 5 < bytes.size()
                       && (isSpace(bytes.at(at + 5)) || bytes.at(at + 5) == '/')) {
                // Steps over "<meta" and the one byte after it. That byte was checked so that
                // "<metadata" is read as an ordinary tag.
                at += 6;
                EncodingDeclaration declaration = readMeta();
                if (declaration.status != Status::Absent)
                    return declaration;
            } else if (at + 1 < bytes.size() && bytes.at(at) == '<'
                       && (isAsciiLetter(bytes.at(at + 1))
                           || (bytes.at(at + 1) == '/' && at + 2 < bytes.size()
                               && isAsciiLetter(bytes.at(at + 2))))) {
                // The attributes are read even though nothing uses them, because a '>' inside a
                // quoted value does not end the tag. The name's loop stops at the '>' without
                // taking it; readAttribute does that.
                while (at < bytes.size() && !isSpace(bytes.at(at)) && bytes.at(at) != '>')
                    ++at;
                Attribute attribute;
                while (readAttribute(attribute)) { }
                if (reachedEnd)
                    return needsMore();
            } else if (startsWithAt(bytes, at, "<!") || startsWithAt(bytes, at, "</")
                       || startsWithAt(bytes, at, "<?")) {
                const int end = bytes.indexOf('>', at + 2);
                if (end < 0)
                    return needsMore();
                at = end + 1;
            } else {
                ++at;
            }
        }
        // Having seen no declaration so far does not prove there is none, so the answer is left
        // open for findDeclaration to settle.
        return needsMore();
    }

private:
    // The value is kept as a place in the bytes and not as a copy, since that place is what
    // found() has to report. The name is in lower case.
    struct Attribute
    {
        QByteArray name;
        int valueStart = 0;
        int valueLength = 0;
    };

    EncodingDeclaration needsMore() const { return { Status::NeedsMore, 0, 0, {} }; }

    EncodingDeclaration readMeta()
    {
        bool gotPragma = false;
        bool needPragma = false;
        bool hasPragmaSetting = false;
        EncodingDeclaration charset;
        Attribute attribute;
        QByteArray seen;
        while (readAttribute(attribute)) {
            // The first of several attributes with the same name counts. The zero bytes around
            // each name keep "set" from being found inside "charset".
            if (seen.contains('\0' + attribute.name + '\0'))
                continue;
            seen += '\0' + attribute.name + '\0';
            const QByteArray value = bytes.mid(attribute.valueStart, attribute.valueLength);
            if (attribute.name == "http-equiv") {
                gotPragma = gotPragma || value.toLower() == "content-type";
            } else if (attribute.name == "content" && charset.status == Status::Absent) {
                const EncodingDeclaration fromContent = charsetInContent(attribute);
                if (fromContent.status == Status::Found) {
                    charset = fromContent;
                    needPragma = true;
                    hasPragmaSetting = true;
                }
            } else if (attribute.name == "charset") {
                charset = found(bytes, attribute.valueStart, attribute.valueLength);
                needPragma = false;
                hasPragmaSetting = true;
            }
        }
        // A tag without its '>' is not judged, even if a charset was already read, as an attribute
        // still to come could change the result.
        if (reachedEnd)
            return needsMore();
        // A charset from content counts only together with http-equiv="Content-Type". The two may
        // come in either order, so this waits until the whole tag is read.
        if (!hasPragmaSetting || (needPragma && !gotPragma))
            return {};
        return charset;
    }

    // The WHATWG steps for a character encoding in a content attribute.
    EncodingDeclaration charsetInContent(const Attribute &attribute) const
    {
        const int end = attribute.valueStart + attribute.valueLength;
        // The bound keeps the match inside the value, since startsWithAt looks at all the bytes.
        // In "text/html; charset=iso-8859-2" the word is at 11, the '=' at 18, and the name starts
        // at 19 with length 10.
        for (int i = attribute.valueStart; i + 7 <= end; ++i) {
            if (!startsWithAt(bytes, i, "charset"))
                continue;
            int j = i + 7;
            while (j < end && isSpace(bytes.at(j)))
                ++j;
            if (j >= end || bytes.at(j) != '=')
                continue;
            ++j;
            while (j < end && isSpace(bytes.at(j)))
                ++j;
            if (j >= end)
                return {};
            const char quote = bytes.at(j);
            if (quote == '"' || quote == '\'') {
                // The closing quote must lie within the value; one found beyond it belongs to
                // other markup.
                const int close = bytes.indexOf(quote, j + 1);
                if (close < 0 || close >= end)
                    return {};
                return found(bytes, j + 1, close - j - 1);
            }
            int k = j;
            while (k < end && !isSpace(bytes.at(k)) && bytes.at(k) != ';')
                ++k;
            return found(bytes, j, k - j);
        }
        return {};
    }

    // The WHATWG steps to get an attribute: false at the tag's '>' or the
    // end of the bytes (then reachedEnd).
    bool readAttribute(Attribute &attribute)
    {
        while (at < bytes.size() && (isSpace(bytes.at(at)) || bytes.at(at) == '/'))
            ++at;
        if (at >= bytes.size())
            return endReached();
        if (bytes.at(at) == '>') {
            ++at;
            return false;
        }
        attribute.name.clear();
        attribute.valueStart = at;
        attribute.valueLength = 0;
        for (;; ++at) {
            if (at >= bytes.size())
                return endReached();
            const char c = bytes.at(at);
            // A '=' before any name is taken as the first character of the name.
            if (c == '=' && !attribute.name.isEmpty())
                break;
            if (isSpace(c)) {
                while (at < bytes.size() && isSpace(bytes.at(at)))
                    ++at;
                if (at >= bytes.size())
                    return endReached();
                // The byte after the spaces starts the next attribute or ends the tag, so this
                // attribute has no value and the cursor stays on that byte.
                if (bytes.at(at) != '=') {
                    attribute.valueStart = at;
                    return true;
                }
                break;
            }
            if (c == '/' || c == '>') {
                attribute.valueStart = at;
                return true;
            }
            attribute.name += lower(c);
        }
        // Both ways out of the loop leave the cursor on the '='.
        ++at;
        while (at < bytes.size() && isSpace(bytes.at(at)))
            ++at;
        if (at >= bytes.size())
            return endReached();
        const char quote = bytes.at(at);
        if (quote == '"' || quote == '\'') {
            const int close = bytes.indexOf(quote, at + 1);
            if (close < 0) {
                at = bytes.size();
                return endReached();
            }
            attribute.valueStart = at + 1;
            attribute.valueLength = close - at - 1;
            at = close + 1;
            return true;
        }
        if (quote == '>') {
            attribute.valueStart = at;
            return true;
        }
        attribute.valueStart = at;
        while (at < bytes.size() && !isSpace(bytes.at(at)) && bytes.at(at) != '>')
            ++at;
        // An unquoted value that touches the end of the bytes may have been cut, so it is not
        // reported.
        if (at >= bytes.size())
            return endReached();
        attribute.valueLength = at - attribute.valueStart;
        return true;
    }

    // Lets callers tell the end of the bytes from the end of a tag, as readAttribute returns false
    // for both. The flag is not reset within a scan.
    bool endReached()
    {
        reachedEnd = true;
        return false;
    }

    // A reference, so the bytes must outlive the scan.
    const QByteArray &bytes;
    int at = 0;
    bool reachedEnd = false;
};

// <?xml version="1.0" encoding="ISO-8859-2"?>, after a byte order mark.
EncodingDeclaration findXmlDeclaration(const QByteArray &bytes, bool atEnd)
{
    // The mark's three bytes are counted in the positions returned.
    const int start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const QByteArray opening("<?xml");
    // Too short for "<?xml" and the space after it. "<?x" may still become a declaration and asks
    // for more; "<ht" cannot, and is Absent at once.
    if (bytes.size() < start + opening.size() + 1)
        return atEnd || !opening.startsWith(bytes.mid(start).left(opening.size()))
            ? EncodingDeclaration{}
            : EncodingDeclaration{ Status::NeedsMore, 0, 0, {} };
    if (bytes.mid(start, opening.size()) != opening || !isSpace(bytes.at(start + opening.size())))
        return {};
    const int end = bytes.indexOf("?>", start);
    if (end < 0)
        return atEnd ? EncodingDeclaration{} : EncodingDeclaration{ Status::NeedsMore, 0, 0, {} };
    // An "encoding" beyond the "?>" is part of the document's content and does not count. In the
    // example above the word is at 20, its quote at 29, and the name starts at 30 with length 10.
    const int name = bytes.indexOf("encoding", start);
    if (name < 0 || name > end)
        return {};
    int at = name + 8;
    while (at < end && isSpace(bytes.at(at)))
        ++at;
    if (at >= end || bytes.at(at) != '=')
        return {};
    ++at;
    while (at < end && isSpace(bytes.at(at)))
        ++at;
    if (at >= end || (bytes.at(at) != '"' && bytes.at(at) != '\''))
        return {};
    const int close = bytes.indexOf(bytes.at(at), at + 1);
    if (close < 0 || close > end)
        return {};
    return found(bytes, at + 1, close - at - 1);
}

// The header is the first entry, up to its first blank line: its
// Content-Type's charset, as gettext reads it.
EncodingDeclaration findPoCharset(const QByteArray &bytes, bool atEnd)
{
    int headerEnd = -1;
    for (int line = 0; line < bytes.size();) {
        const int next = bytes.indexOf('\n', line);
        if (next < 0)
            break;
        // Trimming makes a line with just a carriage return blank too. A blank line at the very
        // start does not end the header.
        if (bytes.mid(line, next - line).trimmed().isEmpty() && line > 0) {
            headerEnd = line;
            break;
        }
        line = next + 1;
    }
    if (headerEnd < 0 && !atEnd)
        return { Status::NeedsMore, 0, 0, {} };
    const QByteArray header = headerEnd < 0 ? bytes : bytes.left(headerEnd);
    const int type = header.indexOf("Content-Type:");
    if (type < 0)
        return {};
    const int lineEnd = header.indexOf('\n', type);
    const int charset = header.indexOf("charset=", type);
    // The charset has to be on the same line as Content-Type.
    if (charset < 0 || (lineEnd >= 0 && charset > lineEnd))
        return {};
    const int start = charset + 8;
    int end = start;
    // The backslash ends the name because the header's line closes with a written-out \n and a
    // quote, as in "charset=UTF-8\n".
    while (end < header.size() && !isSpace(header.at(end)) && header.at(end) != ';'
           && header.at(end) != '\\' && header.at(end) != '"')
        ++end;
    return found(bytes, start, end - start);
}

} // namespace

int declarationWindow(DeclarationKind kind)
{
    return kind == DeclarationKind::Html ? 1024 : 64 << 10;
}

EncodingDeclaration findDeclaration(DeclarationKind kind, const QByteArray &bytes, bool atEnd,
                                    int window)
{
    // No more input can change the result, either because there is none or because the window is
    // full.
    const bool isWhole = atEnd || bytes.size() >= window;
    const QByteArray head = bytes.left(window);
    EncodingDeclaration declaration;
    switch (kind) {
    case DeclarationKind::Html:
        declaration = HtmlPrescan(head).run();
        break;
    case DeclarationKind::Xml:
        declaration = findXmlDeclaration(head, isWhole);
        break;
    case DeclarationKind::Po:
        declaration = findPoCharset(head, isWhole);
        break;
    }
    // Needed above all for HtmlPrescan, which is not told whether its bytes are the last.
    if (declaration.status == Status::NeedsMore && isWhole)
        return {};
    return declaration;
}

} // namespace Documents
