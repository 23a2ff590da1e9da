/*
 * Turns a weapon with its attachments into a short code people can type, and such a code back into
 * a loadout. Make checks the loadout against the content and fills a Contents, which Write packs
 * into bits, regroups as base-31 digits, ends with two check digits and spells in the code
 * alphabet. Read undoes those steps in reverse and accepts a code only if writing its contents
 * again gives the same payload. The code carries hashes instead of names, so Open looks for them
 * in the content at hand and lists what it could not place. Nothing is kept between calls.
 */
#include "stats/LoadoutCode.h"

#include "content/DataAccess.h"
#include "content/Games.h"
#include "stats/AttachmentSlots.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace zorvik {

namespace {

// Has to stay prime: checkDigits divides modulo this base by raising to the power kBase - 2, which
// gives an inverse only for a prime. The capacities in kBitsInChars follow from it too.
constexpr std::uint32_t kBase = 31;
// These widths are the layout of the code. Write and parsePayload must use the same ones in the
// same order, and changing one makes codes already handed out unreadable unless kVersion changes
// with it.
constexpr int kWeaponBits = 24;
constexpr int kAttachmentBits = 18;
constexpr int kGameBits = 2;
constexpr int kCountBits = 4;
// Slots are stored from 0, so three bits hold slots 1 to 8.
constexpr int kSlotBits = 3;
constexpr int kNameLengthBits = 6;
constexpr int kNameSymbolBits = 6;
constexpr int kByteBits = 8;
// Seven characters carry 34 bits (31^7 > 2^34); a shorter last group carries what fits.
constexpr int kGroupChars = 7;
// Indexed by the number of characters: the whole bits that many base-31 digits can hold. Two
// digits have 961 values, and 2^9 = 512 still fits while 2^10 = 1024 does not, hence 9.
constexpr std::array<int, kGroupChars + 1> kBitsInChars = {0, 4, 9, 14, 19, 24, 29, 34};
constexpr std::size_t kCheckChars = 2;
// Far above the longest loadout; a longer text is no code.
constexpr std::size_t kMaxPayloadChars = 120;

// A code stores the position in this list, so the order is part of the format and a new game
// belongs at the end. Two bits leave room for one more.
constexpr std::array<std::string_view, 3> kGames = {Games::kMW, Games::kCW, Games::kWZ};

// The name's characters in six bits: a space, the letters and digits; anything else is the
// escape symbol and its byte.
constexpr std::string_view kNameSymbols =
    " ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// The first value after the 63 symbols above, which take 0 to 62; together they use up the six
// bits.
constexpr std::uint32_t kNameEscape = 63;

// FNV-1a in 32 bits, relying on unsigned overflow to wrap. Bytes are taken as unsigned char so
// that non-ASCII text hashes alike whether or not char is signed. Existing codes depend on this
// exact result.
std::uint32_t fnv1a(std::string_view text) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash = (hash ^ c) * 16777619u;
    }
    return hash;
}

// Collects fields as single bits, highest bit first: put(5, 3) appends 1, 0, 1. Bits of a value
// above the given width are dropped silently, so callers pass values that fit.
class BitWriter {
public:
    void put(std::uint64_t value, int bits) {
        for (int i = bits - 1; i >= 0; --i) {
            m_bits.push_back(((value >> i) & 1u) != 0);
        }
    }
    const std::vector<bool>& bits() const { return m_bits; }

private:
    std::vector<bool> m_bits;
};

// Takes fields back in the order and with the widths BitWriter was given. The bits carry no marks
// between fields, so one wrong width shifts everything after it.
class BitReader {
public:
    explicit BitReader(std::vector<bool> bits) : m_bits(std::move(bits)) {}
    std::optional<std::uint64_t> get(int bits) {
        // Checked before anything is taken: a field that does not fit whole gives nothing and
        // leaves the position where it was.
        if (m_at + static_cast<std::size_t>(bits) > m_bits.size()) {
            return std::nullopt;
        }
        std::uint64_t value = 0;
        for (int i = 0; i < bits; ++i) {
            value = (value << 1) | (m_bits[m_at++] ? 1u : 0u);
        }
        return value;
    }

private:
    std::vector<bool> m_bits;
    std::size_t m_at = 0;
};

// x to the power e modulo 31 by plain repeated multiplication, enough for the exponent 29 used
// here. With x below 31 the products stay far from overflow.
std::uint32_t power(std::uint32_t x, std::uint32_t e) {
    std::uint32_t result = 1;
    for (; e > 0; --e) {
        result = result * x % kBase;
    }
    return result;
}

// The weight of the character at `position` of the payload (its check characters included):
// 1 to 30 and again, so neighbours always differ in weight.
std::uint32_t weight(std::size_t position) {
    return static_cast<std::uint32_t>(position % (kBase - 1)) + 1;
}

// Two check digits that make both the sum and the weighted sum of all digits 0 modulo 31: a
// changed digit moves both, two swapped neighbours move the weighted one.
std::array<std::uint32_t, kCheckChars> checkDigits(const std::vector<std::uint32_t>& digits) {
    // Reduced at every step, so the sums stay below 31 whatever the length of the payload.
    std::uint32_t sum = 0;
    std::uint32_t weighted = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        sum = (sum + digits[i]) % kBase;
        weighted = (weighted + weight(i) * digits[i]) % kBase;
    }
    // The weights of the two places the check digits will take right after the payload. They
    // differ by 1, or by 29 where the weights wrap from 30 to 1, so their difference is never 0
    // modulo 31 and can be inverted.
    const std::uint32_t a = weight(digits.size());
    const std::uint32_t b = weight(digits.size() + 1);
    // c1 + c2 = -sum, a c1 + b c2 = -weighted  =>  (a - b) c1 = b sum - weighted.
    const std::uint32_t difference = (a + kBase - b) % kBase;
    // Adding kBase before subtracting keeps the unsigned value from wrapping below 0.
    const std::uint32_t right = (b * sum + kBase - weighted) % kBase;
    // Multiplying by difference^29 divides by it modulo 31. For the single digit 5: sum 5,
    // weighted 5, a 2, b 3, difference 30, right 10, so c1 = 21 and c2 = 5. Then 5 + 21 + 5 = 31
    // and 5 + 2*21 + 3*5 = 62, both 0 modulo 31.
    const std::uint32_t c1 = right * power(difference, kBase - 2) % kBase;
    // The sum and c1 are at most 30 each, so twice the base keeps this from going below 0.
    const std::uint32_t c2 = (2 * kBase - sum - c1) % kBase;
    return {c1, c2};
}

// Expects the digits with their check digits still at the end, since these are what brings both
// sums to 0. Read calls it before cutting them off.
bool checks(const std::vector<std::uint32_t>& digits) {
    std::uint32_t sum = 0;
    std::uint32_t weighted = 0;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        sum = (sum + digits[i]) % kBase;
        weighted = (weighted + weight(i) * digits[i]) % kBase;
    }
    return sum == 0 && weighted == 0;
}

// Splits the bits into groups of 34, each written as seven digits, highest first. Only the last
// group may be shorter, which lets toBits find the groups from the digit count alone.
std::vector<std::uint32_t> toDigits(const std::vector<bool>& bits) {
    std::vector<std::uint32_t> digits;
    std::size_t at = 0;
    while (at < bits.size()) {
        const std::size_t left = bits.size() - at;
        int chars = kGroupChars;
        // Picks the fewest characters that hold what is left. With 40 bits the first group takes
        // seven characters for 34, and the remaining 6 need two characters, since one holds only
        // 4.
        while (chars > 1 && static_cast<std::size_t>(kBitsInChars[chars - 1]) >= left) {
            --chars;
        }
        std::uint64_t value = 0;
        for (int i = 0; i < kBitsInChars[chars]; ++i, ++at) {
            // Past the end the group is filled with zero bits: 6 bits in a two-character group get
            // 3 of them. Read later refuses a code whose filling is not zero.
            value = (value << 1) | (at < bits.size() && bits[at] ? 1u : 0u);
        }
        std::array<std::uint32_t, kGroupChars> group{};
        for (int i = chars - 1; i >= 0; --i) {
            group[i] = static_cast<std::uint32_t>(value % kBase);
            value /= kBase;
        }
        digits.insert(digits.end(), group.begin(), group.begin() + chars);
    }
    return digits;
}

// The reverse of toDigits. The result may be a few filling bits longer than what was written, and
// those are not removed here.
std::optional<std::vector<bool>> toBits(const std::vector<std::uint32_t>& digits) {
    std::vector<bool> bits;
    for (std::size_t at = 0; at < digits.size(); at += kGroupChars) {
        const int chars = static_cast<int>(std::min<std::size_t>(kGroupChars, digits.size() - at));
        std::uint64_t value = 0;
        for (int i = 0; i < chars; ++i) {
            value = value * kBase + digits[at + i];
        }
        const int width = kBitsInChars[chars];
        // A group can spell numbers its bits cannot hold: two digits of 30 make 960, but nine bits
        // end at 511. toDigits never produces such a group, so it is refused instead of losing its
        // top bits.
        if (value >> width != 0) {
            return std::nullopt;
        }
        for (int i = width - 1; i >= 0; --i) {
            bits.push_back(((value >> i) & 1u) != 0);
        }
    }
    return bits;
}

// `name` cut to at most kMaxNameBytes bytes without splitting a character.
std::string cutName(std::string_view name) {
    if (name.size() <= LoadoutCode::kMaxNameBytes) {
        return std::string(name);
    }
    std::size_t end = LoadoutCode::kMaxNameBytes;
    // name[end] is the first byte to be dropped. While it is a UTF-8 continuation byte the cut
    // lies inside a character, so it moves back to that character's lead byte and the whole
    // character goes.
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80) {
        --end;
    }
    return std::string(name.substr(0, end));
}

// Well-formed UTF-8 without control characters.
bool readableText(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            if (c < 0x20 || c == 0x7F) {
                return false;
            }
            ++i;
            continue;
        }
        int extra = 0;
        std::uint32_t point = 0;
        if ((c & 0xE0) == 0xC0) {
            extra = 1;
            point = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            point = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            point = c & 0x07;
        } else {
            return false;
        }
        // The last continuation byte sits at i + extra, so a character cut off by the end of the
        // text is refused before its bytes are read.
        if (i + extra >= text.size()) {
            return false;
        }
        for (int k = 1; k <= extra; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            point = (point << 6) | (next & 0x3F);
        }
        // Indexed by the number of continuation bytes: the smallest code point that needs that
        // many. C0 80 decodes to 0, below 0x80, and is refused as an overlong form.
        constexpr std::array<std::uint32_t, 4> kSmallest = {0, 0x80, 0x800, 0x10000};
        // Beyond overlong forms this refuses values past the Unicode range, surrogate halves, and
        // the control characters 0x80 to 0x9F, which the one-byte test above cannot see.
        if (point < kSmallest[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF) ||
            (point >= 0x80 && point < 0xA0)) {
            return false;
        }
        i += extra + 1;
    }
    return true;
}

std::optional<std::size_t> gameIndex(std::string_view game) {
    for (std::size_t i = 0; i < kGames.size(); ++i) {
        if (kGames[i] == game) {
            return i;
        }
    }
    return std::nullopt;
}

zv::Failure noLoadout(const std::string& why) {
    return zv::Failure{"the code holds no loadout (" + why + ")"};
}

// The payload's contents; a failure names what is wrong.
zv::Result<LoadoutCode::Contents> parsePayload(std::vector<bool> bits) {
    // The reads below follow the order of the puts in Write. Bits left over after the name are not
    // looked at here; Read catches them by writing the contents again.
    BitReader in(std::move(bits));
    LoadoutCode::Contents contents;
    const std::optional<std::uint64_t> game = in.get(kGameBits);
    // Two bits can also hold 3, which names no game.
    if (!game || *game >= kGames.size()) {
        return noLoadout("an unknown game");
    }
    contents.game = std::string(kGames[*game]);
    const std::optional<std::uint64_t> weapon = in.get(kWeaponBits);
    const std::optional<std::uint64_t> count = in.get(kCountBits);
    if (!weapon || !count || *count > LoadoutCode::kMaxAttachments) {
        return noLoadout("too many attachments");
    }
    contents.weapon = static_cast<std::uint32_t>(*weapon);
    for (std::uint64_t i = 0; i < *count; ++i) {
        const std::optional<std::uint64_t> slot = in.get(kSlotBits);
        const std::optional<std::uint64_t> attachment = in.get(kAttachmentBits);
        if (!slot || !attachment) {
            return noLoadout("cut short");
        }
        const int number = static_cast<int>(*slot) + 1;
        // Slots must rise strictly, which rules out two attachments in one slot and leaves one
        // order for a given set: 1, 3 is accepted, while 3, 1 and 2, 2 are refused.
        if (!contents.choices.empty() && contents.choices.back().slot >= number) {
            return noLoadout("slots out of order");
        }
        contents.choices.push_back({number, static_cast<std::uint32_t>(*attachment)});
    }
    const std::optional<std::uint64_t> length = in.get(kNameLengthBits);
    if (!length || *length > LoadoutCode::kMaxNameBytes) {
        return noLoadout("a name too long");
    }
    // The length counts bytes of the name, and each byte is one symbol, with eight more bits after
    // an escape. An escaped byte still counts once.
    for (std::uint64_t i = 0; i < *length; ++i) {
        const std::optional<std::uint64_t> symbol = in.get(kNameSymbolBits);
        if (!symbol) {
            return noLoadout("cut short");
        }
        if (*symbol != kNameEscape) {
            contents.name += kNameSymbols[*symbol];
            continue;
        }
        const std::optional<std::uint64_t> byte = in.get(kByteBits);
        if (!byte) {
            return noLoadout("cut short");
        }
        contents.name += static_cast<char>(*byte);
    }
    if (!readableText(contents.name)) {
        return noLoadout("a name that is no readable text");
    }
    return contents;
}

std::string slotWords(int slot, const std::string& slotName) {
    return "slot " + std::to_string(slot) + (slotName.empty() ? "" : " (" + slotName + ")");
}

// The name of an attachment with this hash anywhere in the content, for saying which one is
// missing; empty when none has it.
std::string knownAttachmentName(const LocalData& content, std::uint32_t hash) {
    // Searches every game's weapons, since the attachment may have left this weapon but exist
    // elsewhere. Different names can share an 18-bit hash and the first match wins, so the result
    // is fit for a message, not for choosing an attachment.
    for (const std::vector<Weapon>* list :
         {&content.MW_Weapons, &content.CW_Weapons, &content.WZ_Weapons}) {
        for (const Weapon& weapon : *list) {
            for (const Attachment& attachment : weapon.Attachments) {
                if (LoadoutCode::AttachmentHash(attachment.AttachmentName) == hash) {
                    return attachment.AttachmentName.str();
                }
            }
        }
    }
    return {};
}

} // namespace

std::uint32_t LoadoutCode::WeaponHash(std::string_view weaponTag) {
    // Keeps the low 24 bits, exactly what the weapon field holds, so a hash computed from the
    // content compares equal to one read from a code.
    return fnv1a(weaponTag) & ((1u << kWeaponBits) - 1);
}

std::uint32_t LoadoutCode::AttachmentHash(std::string_view attachmentName) {
    return fnv1a(attachmentName) & ((1u << kAttachmentBits) - 1);
}

// Checks nothing itself: it needs a known game, slots from 1 to 8 in rising order and hashes
// within their widths. Make and parsePayload both deliver contents of that kind.
std::string LoadoutCode::Write(const Contents& contents) {
    BitWriter out;
    out.put(gameIndex(contents.game).value_or(0), kGameBits);
    out.put(contents.weapon, kWeaponBits);
    out.put(contents.choices.size(), kCountBits);
    for (const Choice& choice : contents.choices) {
        out.put(static_cast<std::uint64_t>(choice.slot - 1), kSlotBits);
        out.put(choice.attachment, kAttachmentBits);
    }
    // The cut comes before the length is written, so the length field matches the bytes that
    // follow.
    const std::string name = cutName(contents.name);
    out.put(name.size(), kNameLengthBits);
    for (char c : name) {
        const std::size_t symbol = c == '\0' ? std::string_view::npos : kNameSymbols.find(c);
        if (symbol == std::string_view::npos) {
            // A plain symbol costs 6 bits and an escaped byte 14, so a two-byte UTF-8 character
            // takes 28 bits of the code.
            out.put(kNameEscape, kNameSymbolBits);
            out.put(static_cast<unsigned char>(c), kByteBits);
        } else {
            out.put(symbol, kNameSymbolBits);
        }
    }
    std::vector<std::uint32_t> digits = toDigits(out.bits());
    const auto check = checkDigits(digits);
    digits.insert(digits.end(), check.begin(), check.end());
    std::string text = std::string(kFormat) + std::to_string(kVersion) + "-";
    for (std::uint32_t digit : digits) {
        text += kAlphabet[digit];
    }
    return text;
}

zv::Result<LoadoutCode::Contents> LoadoutCode::Read(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    if (text.empty()) {
        return zv::Failure{"no code was given"};
    }
    auto upper = [](char c) {
        return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    };
    if (text.size() < kFormat.size() || upper(text[0]) != kFormat[0] ||
        upper(text[1]) != kFormat[1]) {
        return zv::Failure{"not a loadout code: a code starts with " + std::string(kFormat) +
                           std::to_string(kVersion) + "-"};
    }
    std::size_t at = kFormat.size();
    std::size_t digitsEnd = at;
    // At most four digits are taken, so std::stoi below cannot overflow. A fifth digit stands
    // where the hyphen must be and the text is refused as no code.
    while (digitsEnd < text.size() && digitsEnd - at < 4 &&
           std::isdigit(static_cast<unsigned char>(text[digitsEnd]))) {
        ++digitsEnd;
    }
    if (digitsEnd == at || digitsEnd >= text.size() || text[digitsEnd] != '-') {
        return zv::Failure{"not a loadout code: a code starts with " + std::string(kFormat) +
                           std::to_string(kVersion) + "-"};
    }
    const int version = std::stoi(std::string(text.substr(at, digitsEnd - at)));
    // Decided before the payload is looked at, because a newer version may lay it out differently;
    // its codes get the advice to update instead of being called mistyped.
    if (version > kVersion) {
        return zv::Failure{"the code was made by a newer version of the app (code version " +
                           std::to_string(version) + "; this one reads version " +
                           std::to_string(kVersion) + "): update the app to read it"};
    }
    if (version != kVersion) {
        return zv::Failure{"unknown code version " + std::to_string(version)};
    }
    std::vector<std::uint32_t> digits;
    for (std::size_t i = digitsEnd + 1; i < text.size(); ++i) {
        const char c = text[i];
        // Spaces and hyphens may stand anywhere in the payload to group it for reading. They take
        // no position, so the check weights do not shift.
        if (c == ' ' || c == '-') {
            continue;
        }
        const std::size_t digit = kAlphabet.find(upper(c));
        if (digit == std::string_view::npos) {
            const unsigned char byte = static_cast<unsigned char>(c);
            // Only printable ASCII is quoted back; a control character or one byte of a longer
            // UTF-8 character is shown as a question mark. The position counts from 1 in the
            // trimmed text.
            const std::string shown = byte >= 0x21 && byte < 0x7F ? std::string(1, c) : "?";
            return zv::Failure{"not a loadout code: \"" + shown + "\" at character " +
                               std::to_string(i + 1) +
                               " is not used in codes (they use 2-9 and the letters but I, L "
                               "and O)"};
        }
        // The limit includes the two check characters, which are still among the digits here.
        if (digits.size() >= kMaxPayloadChars) {
            return zv::Failure{"not a loadout code: too long"};
        }
        digits.push_back(static_cast<std::uint32_t>(digit));
    }
    if (digits.size() <= kCheckChars) {
        return zv::Failure{"not a loadout code: too short"};
    }
    if (!checks(digits)) {
        return zv::Failure{"the code is mistyped: its check characters do not match (look for a "
                           "wrong, missing or swapped character)"};
    }
    // Drops the check digits, which are not part of the bit groups; left in, they would change how
    // toBits splits the last group.
    digits.resize(digits.size() - kCheckChars);
    std::optional<std::vector<bool>> bits = toBits(digits);
    if (!bits) {
        return noLoadout("characters that hold no value");
    }
    ZV_TRY_ASSIGN(Contents contents, parsePayload(std::move(bits).value()));
    // One loadout has one code: anything but the canonical text of what was read (padding,
    // stray groups) is refused.
    std::string canonical;
    // Spelled from the digits, not from the text as typed, so lower case, spaces and hyphens do
    // not count as differences.
    for (std::uint32_t digit : digits) {
        canonical += kAlphabet[digit];
    }
    const std::string written = Write(contents);
    const std::size_t payloadStart = kFormat.size() + std::to_string(kVersion).size() + 1;
    // Catches what parsePayload lets through: filling bits that are not 0, extra groups, or a
    // letter A spelled as escape plus byte, which reads as A but is written in the short form. The
    // check characters need no comparison, since the payload determines them.
    if (written.compare(payloadStart, canonical.size(), canonical) != 0 ||
        written.size() != payloadStart + canonical.size() + kCheckChars) {
        return noLoadout("characters beyond the loadout");
    }
    return contents;
}

zv::Result<std::string> LoadoutCode::Make(const ContentScope& scope, const Weapon& weapon,
                                          const std::vector<Attachment>& attachments,
                                          std::string_view name) {
    Contents contents;
    // Must come first, since Write would store an unknown game as position 0, the first in the
    // list.
    if (!gameIndex(scope.codGame)) {
        return zv::Failure{"unknown game \"" + scope.codGame + "\""};
    }
    contents.game = scope.codGame;
    contents.weapon = WeaponHash(weapon.WeaponTag);
    const AttachmentSlots card(weapon, scope.codGame);
    for (const Weapon* other : DataAccess::GetAllWeapons(scope)) {
        // Open takes the first weapon whose hash matches, so a second tag with the same 24-bit
        // hash could open the wrong weapon. Entries with an equal tag are passed over, as their
        // hash is bound to be equal.
        if (other != &weapon && other->WeaponTag != weapon.WeaponTag &&
            WeaponHash(other->WeaponTag) == contents.weapon) {
            return zv::Failure{weapon.WeaponName.str() +
                               " cannot be shared: its code would also "
                               "name " +
                               other->WeaponName.str()};
        }
    }
    for (const Attachment& attachment : attachments) {
        // A built-in attachment is left out of the code if its slot lies outside the card's boxes
        // or its box is marked built in. In any other box it is treated like a chosen one. Testing
        // inBox first keeps the index into boxes() in range.
        const int slot = attachment.nSlot();
        // The built-in attachment comes with the weapon.
        const bool inBox = slot >= 1 && slot <= AttachmentSlots::kBoxes;
        if (!weapon.AttachmentName.empty() && attachment.AttachmentName == weapon.AttachmentName &&
            (!inBox || card.boxes()[slot - 1].builtIn)) {
            continue;
        }
        if (slot < 1 || slot > AttachmentSlots::kBoxes) {
            return zv::Failure{AttachmentSlots::ShownName(attachment) + " has no slot from 1 to 8"};
        }
        const std::uint32_t hash = AttachmentHash(attachment.AttachmentName);
        bool offered = false;
        // Goes through all candidates even after the attachment is found, because a later one with
        // the same hash would make the code ambiguous. Only this slot matters, as Open searches
        // slot by slot.
        for (const Attachment* candidate : DataAccess::GetAttachmentsBySlot(weapon, slot)) {
            if (candidate->AttachmentName == attachment.AttachmentName) {
                offered = true;
            } else if (AttachmentHash(candidate->AttachmentName) == hash) {
                return zv::Failure{AttachmentSlots::ShownName(attachment) +
                                   " cannot be shared: its code would also name " +
                                   AttachmentSlots::ShownName(*candidate)};
            }
        }
        if (!offered) {
            return zv::Failure{AttachmentSlots::ShownName(attachment) + " is not offered in slot " +
                               std::to_string(slot) + " of " + weapon.WeaponName.str()};
        }
        if (std::any_of(contents.choices.begin(), contents.choices.end(),
                        [slot](const Choice& c) { return c.slot == slot; })) {
            return zv::Failure{"two attachments in slot " + std::to_string(slot)};
        }
        contents.choices.push_back({slot, hash});
    }
    // parsePayload refuses slots that do not rise, so the caller's order must not reach the code.
    std::sort(contents.choices.begin(), contents.choices.end(),
              [](const Choice& a, const Choice& b) { return a.slot < b.slot; });
    // Cut first and checked after, so only the part that goes into the code has to be readable.
    // Write cuts again, which changes nothing on a name already short enough.
    contents.name = cutName(name);
    if (!readableText(contents.name)) {
        return zv::Failure{"the loadout's name is no readable text"};
    }
    return Write(contents);
}

LoadoutCode::Opened LoadoutCode::Open(const Contents& contents, const LocalData& content,
                                      std::string_view game) {
    Opened opened;
    // A given game replaces the code's own, so a code can be tried on another game's content.
    // Hashes come from tags and names alone, so the same tag matches there too.
    opened.game = game.empty() ? contents.game : std::string(game);
    opened.name = contents.name;
    const ContentScope scope = ContentScope::ForGame(content, opened.game, "");
    for (const Weapon* weapon : DataAccess::GetAllWeapons(scope)) {
        if (WeaponHash(weapon->WeaponTag) == contents.weapon) {
            opened.weapon = weapon;
            break;
        }
    }
    // Without the weapon there are no slots to fill, so the attachments are not tried and this one
    // message stands for all of them.
    if (opened.weapon == nullptr) {
        opened.leftOut.push_back(opened.game == contents.game
                                     ? "the weapon of the code is no longer in the " +
                                           contents.game + " content"
                                     : "the code is for a " + contents.game + " weapon that " +
                                           opened.game + " does not have");
        return opened;
    }
    const Weapon& weapon = *opened.weapon;
    AttachmentSlots slots(weapon, opened.game);
    for (const Choice& choice : contents.choices) {
        // Needs a slot from 1 to 8; contents from Read have that, as three bits plus 1 give
        // nothing else.
        const std::string& slotName = slots.boxes()[choice.slot - 1].slotName;
        const Attachment* found = nullptr;
        for (const Attachment* candidate : DataAccess::GetAttachmentsBySlot(weapon, choice.slot)) {
            if (AttachmentHash(candidate->AttachmentName) == choice.attachment) {
                found = candidate;
                break;
            }
        }
        // A missing attachment does not stop the rest. It is named if any weapon in the content
        // still has its hash, otherwise only its slot can be told.
        if (found == nullptr) {
            const std::string known = knownAttachmentName(content, choice.attachment);
            opened.leftOut.push_back((known.empty()
                                          ? "an attachment of " + slotWords(choice.slot, slotName)
                                          : known + " (" + slotWords(choice.slot, slotName) + ")") +
                                     ": no longer offered for " + weapon.WeaponName.str());
            continue;
        }
        // The card has the last word on whether the attachment can be taken. A refusal goes to
        // leftOut with its reason, and only accepted ones join the attachments, so the two lists
        // together account for every choice.
        if (zv::Status chosen = slots.Choose(choice.slot, found->AttachmentName.str()); !chosen) {
            opened.leftOut.push_back(AttachmentSlots::ShownName(*found) + ": " + chosen.error());
            continue;
        }
        opened.attachments.push_back(found);
    }
    return opened;
}

} // namespace zorvik
