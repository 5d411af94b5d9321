// SPDX-FileCopyrightText: 2026 The Math Zentrix developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A raw name is the first field of a record line as it stands in the file, before
// any decoding (read_raw_name and read_record_fields in records/game_record.h find
// it). The sign-in list and the class report both meet the same few raw names on
// most lines of a long file, so they keep the ones already seen by a hash: the
// sign-in list passes over a known one after a single lookup, without decoding it
// again, and the report finds its player by that lookup instead of by the decoded
// name. These are the hash and the table they share; reading the line is the
// record reader's alone.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace mz {

constexpr std::uint64_t kHashMultiplier = 0x9E3779B97F4A7C15ULL;

inline void mix_into(std::uint64_t& hash, std::uint64_t word) {
    hash = (hash ^ word) * kHashMultiplier;
    hash ^= hash >> 31;
}

// The hash of a name of `size` bytes, once its eight-byte words (the last one
// padded with zero bytes) are mixed in.
inline std::uint64_t finish_hash(std::uint64_t hash, std::size_t size) {
    mix_into(hash, size);
    return hash;
}

// The hash of a raw name, mixed in eight bytes at a time.
inline std::uint64_t raw_name_hash(std::string_view name) {
    std::uint64_t hash = 0;
    std::size_t i = 0;
    for (; i + 8 <= name.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, name.data() + i, 8);
        mix_into(hash, word);
    }
    if (i < name.size()) {
        std::uint64_t word = 0;
        std::memcpy(&word, name.data() + i, name.size() - i);
        mix_into(hash, word);
    }
    return finish_hash(hash, name.size());
}

// Whether the n bytes at a and b are the same, eight at a time: names are too
// short for a call to memcmp to pay.
inline bool same_bytes(const char* a, const char* b, std::size_t n) {
    if (n < 8) {
        for (std::size_t i = 0; i < n; ++i) {
            if (a[i] != b[i])
                return false;
        }
        return true;
    }
    std::uint64_t x;
    std::uint64_t y;
    for (std::size_t i = 0; i + 8 < n; i += 8) {
        std::memcpy(&x, a + i, 8);
        std::memcpy(&y, b + i, 8);
        if (x != y)
            return false;
    }
    std::memcpy(&x, a + n - 8, 8);
    std::memcpy(&y, b + n - 8, 8);
    return x == y;
}

// The raw names already met, each with a number of the caller's (the class
// report's player number; the sign-in list needs none). A raw name always reads
// back as the same name, so a line whose raw name is known needs no decoding.
// An open-addressing table, at most a quarter full (a lookup then mostly ends at
// its first slot), probed in order from the slot the hash's top bits pick. It is
// looked up for nearly every line while megabytes of the file stream through the
// cache, so it is kept small: a slot is eight bytes (32 bits of the hash and the
// entry's number) and the names sit one after another in one string. For a class
// of a few hundred pupils all of it stays in the fastest cache.
class RawNameTable {
  public:
    static constexpr std::uint32_t kUnknown = 0xFFFFFFFF;

    // The number given with a known raw name, or kUnknown.
    std::uint32_t find(std::string_view name, std::uint64_t hash) const {
        if (slots_.empty())
            return kUnknown;
        const auto tag = static_cast<std::uint32_t>(hash);
        for (std::size_t i = hash >> shift_;; i = (i + 1) & mask_) {
            const std::uint64_t slot = slots_[i];
            if (slot == 0)
                return kUnknown;
            if (static_cast<std::uint32_t>(slot >> 32) == tag) {
                const Entry& e = entries_[static_cast<std::uint32_t>(slot) - 1];
                if (e.size == name.size() &&
                    same_bytes(text_.data() + e.offset, name.data(), name.size())) {
                    return e.number;
                }
            }
        }
    }
    bool contains(std::string_view name, std::uint64_t hash) const {
        return find(name, hash) != kUnknown;
    }

    // `name` must not be known yet.
    void insert(std::string_view name, std::uint64_t hash, std::uint32_t number = 0) {
        // Offsets and sizes are 32 bits: so many distinct names could not be
        // held in memory anyway.
        if (text_.size() + name.size() > 0xFFFFFFFFU || entries_.size() + 1 >= 0xFFFFFFFFU)
            throw std::bad_alloc();
        if ((entries_.size() + 1) * 4 > slots_.size())
            grow();
        entries_.push_back(Entry{hash, static_cast<std::uint32_t>(text_.size()),
                                 static_cast<std::uint32_t>(name.size()), number});
        text_.append(name);
        place(hash, entries_.size());
    }

  private:
    struct Entry {
        std::uint64_t hash;    // as the name was inserted with
        std::uint32_t offset;  // in text_
        std::uint32_t size;
        std::uint32_t number;
    };

    // `index`: the entry's index plus one, so that a slot of 0 is free.
    void place(std::uint64_t hash, std::size_t index) {
        std::size_t i = hash >> shift_;
        while (slots_[i] != 0)
            i = (i + 1) & mask_;
        slots_[i] = (std::uint64_t{static_cast<std::uint32_t>(hash)} << 32) | index;
    }

    void grow() {
        slots_.assign(std::max<std::size_t>(256, slots_.size() * 2), 0);
        mask_ = slots_.size() - 1;
        shift_ = 64 - std::countr_zero(slots_.size());
        for (std::size_t k = 0; k < entries_.size(); ++k)
            place(entries_[k].hash, k + 1);
    }

    std::vector<std::uint64_t> slots_;  // a power of two of them, or none; 0: free
    std::vector<Entry> entries_;
    std::string text_;  // the names, one after another
    std::size_t mask_ = 0;
    int shift_ = 64;
};

}  // namespace mz
