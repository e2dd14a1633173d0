#include "latintocyrillic.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace {

struct Letter
{
    std::u16string_view latin; // one code unit, or two for a pair
    char16_t cyrillic;
};

// The whole conversion table: pairs first, then the small and the capital
// letters. Keys are case-sensitive: "LJ" and "lJ" are not pairs and go letter
// by letter. Every value is a single code unit.
// clang-format off
constexpr Letter letterMap[] = {
    { u"Dž", u'Џ' },
    { u"dž", u'џ' },
    { u"Lj", u'Љ' },
    { u"lj", u'љ' },
    { u"Nj", u'Њ' },
    { u"nj", u'њ' },
    { u"Sh", u'Ш' },
    { u"sh", u'ш' },
    { u"Ch", u'Ч' },
    { u"ch", u'ч' },
    { u"Zh", u'Ж' },
    { u"zh", u'ж' },
    { u"Ya", u'Я' },
    { u"ya", u'я' },
    { u"Yu", u'Ю' },
    { u"yu", u'ю' },

    { u"a", u'а' },
    { u"b", u'б' },
    { u"c", u'ц' },
    { u"č", u'ч' },
    { u"ć", u'ћ' },
    { u"d", u'д' },
    { u"đ", u'ђ' },
    { u"e", u'е' },
    { u"f", u'ф' },
    { u"g", u'г' },
    { u"h", u'х' },
    { u"i", u'и' },
    { u"j", u'ј' },
    { u"k", u'к' },
    { u"l", u'л' },
    { u"m", u'м' },
    { u"n", u'н' },
    { u"o", u'о' },
    { u"p", u'п' },
    { u"r", u'р' },
    { u"s", u'с' },
    { u"š", u'ш' },
    { u"t", u'т' },
    { u"u", u'у' },
    { u"v", u'в' },
    { u"z", u'з' },
    { u"ž", u'ж' },

    { u"A", u'А' },
    { u"B", u'Б' },
    { u"C", u'Ц' },
    { u"Č", u'Ч' },
    { u"Ć", u'Ћ' },
    { u"D", u'Д' },
    { u"Đ", u'Ђ' },
    { u"E", u'Е' },
    { u"F", u'Ф' },
    { u"G", u'Г' },
    { u"H", u'Х' },
    { u"I", u'И' },
    { u"J", u'Ј' },
    { u"K", u'К' },
    { u"L", u'Л' },
    { u"M", u'М' },
    { u"N", u'Н' },
    { u"O", u'О' },
    { u"P", u'П' },
    { u"R", u'Р' },
    { u"S", u'С' },
    { u"Š", u'Ш' },
    { u"T", u'Т' },
    { u"U", u'У' },
    { u"V", u'В' },
    { u"Z", u'З' },
    { u"Ž", u'Ж' },
};
// clang-format on

static_assert(std::size(letterMap) == 70);

// letterMap turned into flat arrays indexed by code unit, so that the pass
// costs a few array reads per character and never allocates. Built by the
// compiler: a key that does not fit the arrays stops the build.
class LetterLookup
{
public:
    constexpr LetterLookup()
    {
        for (std::size_t c = 0; c < singles.size(); ++c)
            singles[c] = static_cast<char16_t>(c);
        for (const Letter &letter : letterMap) {
            if (letter.latin.size() == 1)
                singles[checkedKeyUnit(letter.latin[0])] = letter.cyrillic;
            else
                addPair(letter.latin[0], letter.latin[1], letter.cyrillic);
        }
    }

    // The replacement of a single code unit; the unit itself if it has none.
    constexpr char16_t single(char16_t unit) const
    {
        return unit < singles.size() ? singles[unit] : unit;
    }

    // The replacement of the pair (first, second); 0 if it is not a key.
    constexpr char16_t pair(char16_t first, char16_t second) const
    {
        if (first >= pairRows.size() || second >= pairColumns.size())
            return 0;
        return pairs[pairRows[first]][pairColumns[second]];
    }

private:
    // Every key unit lies in Basic Latin or Latin Extended-A.
    static constexpr std::size_t keyUnitLimit = 0x180;
    // Row and column 0 stand for "starts no pair" and "ends no pair".
    static constexpr std::size_t maxPairFirsts = 16;
    static constexpr std::size_t maxPairSeconds = 8;

    static constexpr std::size_t checkedKeyUnit(char16_t unit)
    {
        if (unit >= keyUnitLimit)
            throw "a key of the letter table lies outside the lookup";
        return unit;
    }

    constexpr void addPair(char16_t first, char16_t second, char16_t cyrillic)
    {
        if (first >= pairRows.size())
            throw "a pair of the letter table does not start with ASCII";
        std::uint8_t &row = pairRows[first];
        std::uint8_t &column = pairColumns[checkedKeyUnit(second)];
        if (row == 0)
            row = nextSlot(usedRows, maxPairFirsts);
        if (column == 0)
            column = nextSlot(usedColumns, maxPairSeconds);
        pairs[row][column] = cyrillic;
    }

    static constexpr std::uint8_t nextSlot(std::size_t &used, std::size_t limit)
    {
        if (++used >= limit)
            throw "the letter table has more pair letters than the lookup holds";
        return static_cast<std::uint8_t>(used);
    }

    std::array<char16_t, keyUnitLimit> singles{};
    std::array<std::uint8_t, 0x80> pairRows{};
    std::array<std::uint8_t, keyUnitLimit> pairColumns{};
    std::array<std::array<char16_t, maxPairSeconds>, maxPairFirsts> pairs{};
    std::size_t usedRows = 0;
    std::size_t usedColumns = 0;
};

} // namespace

namespace Transliteration {

// The same result as replacing letter by letter in place, left to right with
// pairs first, but in one pass that writes each output unit once into a buffer
// of the input's length: linear in the text, no allocation per character.
// A pair becomes one unit, so the result is never longer than the input.
QString latinToCyrillic(const QString &text)
{
    static constexpr LetterLookup lookup;

    if (text.isEmpty())
        return text;

    const QChar *in = text.constData();
    const QChar *const last = in + text.size() - 1;
    QString result(text.size(), Qt::Uninitialized);
    QChar *const begin = result.data();
    QChar *out = begin;

    // Every unit but the last has a successor, so the loop needs no end check
    // for the pair; the last unit, unless a pair took it, can only be single.
    while (in < last) {
        const char16_t pair = lookup.pair(in[0].unicode(), in[1].unicode());
        if (pair != 0) {
            *out++ = QChar(pair);
            in += 2;
        } else {
            *out++ = QChar(lookup.single(in->unicode()));
            ++in;
        }
    }
    if (in == last)
        *out++ = QChar(lookup.single(in->unicode()));

    result.truncate(static_cast<int>(out - begin));
    return result;
}

} // namespace Transliteration
