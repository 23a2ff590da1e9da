#pragma once

#include "content/Attachment.h"
#include "content/LocalData.h"
#include "content/Weapon.h"
#include "engine/platform/Result.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zorvik {

struct ContentScope;

// A loadout as a short text code that players read aloud, type or paste, read back with no
// server: "ZV1-" (the format and its version), the payload in 31 characters without look-alikes
// (2-9 and the letters but I, L and O), then two check characters. The weapon is named by a hash
// of its WeaponTag and each attachment by its slot and a hash of its AttachmentName, so a code
// stays readable when the content changes around it. docs/loadout-codes.md describes the format.
class LoadoutCode {
public:
    static constexpr std::string_view kFormat = "ZV";
    static constexpr int kVersion = 1;
    static constexpr std::string_view kAlphabet = "23456789ABCDEFGHJKMNPQRSTUVWXYZ";
    // Longer names are cut (at a character boundary) when the code is made.
    static constexpr std::size_t kMaxNameBytes = 40;
    static constexpr std::size_t kMaxAttachments = 8;

    struct Choice {
        int slot = 0;
        std::uint32_t attachment = 0; // AttachmentHash of its AttachmentName
        bool operator==(const Choice&) const = default;
    };
    // What a code holds, before it is checked against the content.
    struct Contents {
        std::string game;            // "MW", "CW" or "WZ"
        std::uint32_t weapon = 0;    // WeaponHash of the weapon's WeaponTag
        std::vector<Choice> choices; // ascending slots, one each
        std::string name;
        bool operator==(const Contents&) const = default;
    };

    static std::uint32_t WeaponHash(std::string_view weaponTag);
    static std::uint32_t AttachmentHash(std::string_view attachmentName);

    // The code of a loadout of `weapon` in `scope`'s game: its attachments (the built-in one is
    // left out: it comes with the weapon) and its name. A failure says why it cannot be shared:
    // an attachment the weapon does not offer in its slot, two slots alike, or (very rarely)
    // a weapon or attachment whose hash another one of the content shares.
    static zv::Result<std::string> Make(const ContentScope& scope, const Weapon& weapon,
                                        const std::vector<Attachment>& attachments,
                                        std::string_view name);
    // The text of `contents` (which must be valid: a known game, slots 1 to 8 ascending).
    static std::string Write(const Contents& contents);
    // Reads a code as typed or pasted: letter case, blanks around it and spaces or dashes in
    // the payload do not matter. A refusal says why: not a code, an unknown version, a check
    // that fails (a mistyped or swapped character), or a payload that holds no loadout.
    static zv::Result<Contents> Read(std::string_view text);

    // A code checked against the content of the device.
    struct Opened {
        std::string game;                           // the game it was read in
        const Weapon* weapon = nullptr;             // null: the content has no such weapon
        std::vector<const Attachment*> attachments; // those the weapon still offers, by slot
        std::string name;
        // What could not be loaded, in words, one sentence each.
        std::vector<std::string> leftOut;
    };
    // The weapon and attachments `contents` names in `content`, read in `game` (empty: the
    // code's game). What is missing is left out and said: a weapon of another game or no longer
    // there, an attachment no longer offered, a slot that is now the built-in one.
    static Opened Open(const Contents& contents, const LocalData& content,
                       std::string_view game = "");
};

} // namespace zorvik
