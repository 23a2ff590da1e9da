// The content feed's reader for one simdjson On-Demand front end: included by ContentFeed.cpp
// once per kernel, each time inside its own namespace where `ondemand` names that kernel's
// On-Demand namespace and `findQuoteOrEscape` that kernel's string scan (and, for a kernel beyond
// the baseline, inside its target region). It uses the headers and helpers ContentFeed.cpp has
// before it.

// Maps one document into records with simdjson's On-Demand parser, following the field tables.
// On failure `error` says what went wrong and `path` where (innermost first).
class FeedReader {
public:
    std::string error;
    std::vector<std::string> path;

    // The top-level record (its address and type: its first field may share the address) and
    // which of its fields the document has, for the check of the required keys.
    const void* top = nullptr;
    const std::type_info* topType = nullptr;
    std::vector<bool> topSeen;
    // The document read, and what gives back its pages behind the reader (when started).
    ondemand::document* document = nullptr;
    ReadBehind behind;

    // Key names come from the document: they are written printable, so that a message that
    // ends up in a log line cannot break it.
    std::string message() const {
        std::string where;
        for (auto it = path.rbegin(); it != path.rend(); ++it) {
            if (!where.empty() && (*it)[0] != '[') {
                where += '.';
            }
            where += zv::Log::printable(*it);
        }
        return where.empty() ? error : where + ": " + error;
    }

    bool fail(simdjson::error_code code, const char* expected) {
        error = code == simdjson::INCORRECT_TYPE ? std::string("expected ") + expected
                                                 : std::string(simdjson::error_message(code));
        return false;
    }

    template <FieldRecord R, class Source>
    bool readObject(Source& source, R& record) {
        ondemand::object object;
        if (auto code = source.get_object().get(object)) {
            return fail(code, "an object");
        }
        const auto& table = R::fieldTable();
        std::size_t hint = 0;
        for (auto fieldResult : object) {
            if (auto code = fieldResult.error()) {
                return fail(code, "a field");
            }
            // Used in place: copying the parser's field costs more than reading it.
            ondemand::field& field = fieldResult.value_unsafe();
            std::string_view key;
            if (!readString(field.key().raw(), key)) {
                return false;
            }
            // The key views the padded input or the scratch string (which keeps 8 bytes of room
            // after its text): 8 bytes past it are readable either way.
            std::size_t index = table.indexOfPadded(key, hint);
            if (index == R::Table::npos) {
                // Not a field of this record: still check that its value is well-formed JSON.
                // A key with escapes views the scratch buffer, which reading the value reuses:
                // the message takes a copy made before.
                std::string unknownKey(key);
                if (!skipValue(field.value(), 0)) {
                    path.emplace_back(std::move(unknownKey));
                    return false;
                }
                continue;
            }
            hint = index + 1;
            if (static_cast<const void*>(&record) == top && typeid(R) == *topType) {
                topSeen.resize(table.size());
                topSeen[index] = true;
            }
            ondemand::value& value = field.value();
            // Most fields are texts: those without the variant's dispatch.
            bool ok;
            if (auto* text = std::get_if<Text R::*>(&table[index].member)) {
                ok = readValue(value, record.**text);
            } else {
                ok = std::visit([&](auto member) { return readValue(value, record.*member); },
                                table[index].member);
            }
            if (!ok) {
                path.emplace_back(table[index].name);
                return false;
            }
        }
        return true;
    }

    // Walks a value that fills no field, so that a malformed document is refused wherever the
    // fault is (the parser on its own does not check the values it skips). `value` is a value or
    // a document whose root is an object or an array.
    template <class Source>
    bool skipValue(Source& value, int depth) {
        if (depth > kMaxSkipDepth) {
            error = "values nested too deeply";
            return false;
        }
        ondemand::json_type type;
        if (auto code = value.type().get(type)) {
            return fail(code, "a value");
        }
        switch (type) {
        case ondemand::json_type::array: {
            ondemand::array array;
            if (auto code = value.get_array().get(array)) {
                return fail(code, "an array");
            }
            for (auto elementResult : array) {
                if (auto code = elementResult.error()) {
                    return fail(code, "a value");
                }
                if (!skipValue(elementResult.value_unsafe(), depth + 1)) {
                    return false;
                }
            }
            return true;
        }
        case ondemand::json_type::object: {
            ondemand::object object;
            if (auto code = value.get_object().get(object)) {
                return fail(code, "an object");
            }
            for (auto fieldResult : object) {
                if (auto code = fieldResult.error()) {
                    return fail(code, "a field");
                }
                ondemand::field& field = fieldResult.value_unsafe();
                std::string_view key;
                if (!readString(field.key().raw(), key)) {
                    return false;
                }
                if (!skipValue(field.value(), depth + 1)) {
                    return false;
                }
            }
            return true;
        }
        case ondemand::json_type::string: {
            ondemand::raw_json_string raw;
            std::string_view text;
            if (auto code = value.get_raw_json_string().get(raw)) {
                return fail(code, "a string");
            }
            return readString(raw.raw(), text);
        }
        case ondemand::json_type::number: {
            ondemand::number number;
            if (auto code = value.get_number().get(number)) {
                return fail(code, "a number");
            }
            return true;
        }
        case ondemand::json_type::boolean: {
            bool flag = false;
            if (auto code = value.get_bool().get(flag)) {
                return fail(code, "true or false");
            }
            return true;
        }
        case ondemand::json_type::null: {
            bool isNull = false;
            if (auto code = value.is_null().get(isNull); code || !isNull) {
                return fail(code ? code : simdjson::N_ATOM_ERROR, "null");
            }
            return true;
        }
        }
        error = "unknown value";
        return false;
    }

    template <class T, class Source>
    bool readValue(Source& value, T& out) {
        if constexpr (std::is_same_v<T, Text>) {
            ondemand::raw_json_string raw;
            if (auto code = value.get_raw_json_string().get(raw)) {
                return fail(code, "a string");
            }
            std::string_view text;
            if (!readString(raw.raw(), text)) {
                return false;
            }
            if (text.data() == raw.raw() && text.size() <= Text::kMaxInline) {
                out.assignPadded(text.data(), text.size()); // in the padded input
            } else {
                intern(text, out);
            }
            return true;
        } else if constexpr (IsVector<T>::value) {
            ondemand::array array;
            if (auto code = value.get_array().get(array)) {
                return fail(code, "an array");
            }
            // Lists of one kind tend to have similar lengths (the attachments of each weapon):
            // start from the length of the last one.
            std::size_t& hint = m_sizeHints[std::type_index(typeid(T))];
            RecordList::reserve(out, hint);
            std::size_t index = 0;
            for (auto elementResult : array) {
                if (auto code = elementResult.error()) {
                    path.push_back("[" + std::to_string(index) + "]");
                    return fail(code, "a value");
                }
                ondemand::value& element = elementResult.value_unsafe();
                if constexpr (FieldRecord<typename T::value_type>) {
                    if (!countRecord(index)) {
                        return false;
                    }
                }
                RecordList::grow(out);
                auto& item = out.emplace_back();
                if (!readValue(element, item)) {
                    path.push_back("[" + std::to_string(index) + "]");
                    return false;
                }
                if (behind.started()) {
                    const char* current = nullptr;
                    if (document->current_location().get(current) == simdjson::SUCCESS) {
                        behind.release(current);
                    }
                }
                ++index;
            }
            hint = out.size();
            return true;
        } else if constexpr (FieldRecord<T>) {
            return readObject(value, out);
        } else if constexpr (std::is_same_v<T, bool>) {
            if (auto code = value.get_bool().get(out)) {
                return fail(code, "true or false");
            }
            return true;
        } else if constexpr (std::is_same_v<T, float>) {
            double number = 0;
            if (auto code = value.get_double().get(number)) {
                return fail(code, "a number");
            }
            out = static_cast<float>(number);
            return true;
        } else {
            static_assert(std::is_same_v<T, std::int32_t>, "field type without a JSON reader");
            std::int64_t number = 0;
            if (auto code = value.get_int64().get(number)) {
                return fail(code, "a whole number");
            }
            if (number < INT32_MIN || number > INT32_MAX) {
                error = "whole number out of range";
                return false;
            }
            out = static_cast<std::int32_t>(number);
            return true;
        }
    }

    // A content document read a piece at a time (DocumentSplit): each member's value, and each
    // object of a member list that is a list of records, indexed as a document of its own, so
    // that the parser's index of tokens is only as large as the largest piece. The records,
    // their order, the required keys, repeated keys (a list read again adds to the list, a
    // record's fields are read again) and the messages are those of reading the document whole.
    // `bytes` holds the document and `capacity` bytes may be read from it. On failure, `failedAt`
    // is where the part of the document that was not indexed yet begins: the failing piece when
    // the parser's index refused it (or it was never indexed), what follows it otherwise (its
    // bytes may have been given back by then).
    bool readSplit(LocalData& data, const DocumentSplit& split, char* bytes, std::size_t capacity,
                   std::uint32_t& failedAt) {
        ondemand::parser parser;
        ondemand::document piece;
        const auto iterate = [&](DocumentSplit::Piece range) {
            failedAt = range.begin;
            const simdjson::padded_string_view view(bytes + range.begin, range.size(),
                                                    capacity - range.begin);
            if (parser.iterate(view).get(piece) != simdjson::SUCCESS) {
                return false;
            }
            failedAt = range.end;
            document = &piece;
            return true;
        };
        // A piece is a whole value: read, nothing of it is left.
        const auto readWhole = [&](bool read) {
            assert(!read || piece.current_location().error() != simdjson::SUCCESS);
            return read;
        };
        const auto& table = LocalData::fieldTable();
        topSeen.assign(table.size(), false);
        for (const DocumentSplit::Member& member : split.members()) {
            const std::size_t index = table.indexOf(member.key);
            if (index == LocalData::Table::npos) {
                // The key's bytes may be given back while its value is read.
                std::string unknownKey(member.key);
                if (!iterate(member.value)) {
                    return false;
                }
                if (!readWhole(skipValue(piece, 0))) {
                    path.emplace_back(std::move(unknownKey));
                    return false;
                }
            } else {
                topSeen[index] = true;
                const bool ok = std::visit(
                    [&](auto field) {
                        auto& out = data.*field;
                        using T = std::remove_reference_t<decltype(out)>;
                        if constexpr (IsVector<T>::value) {
                            if constexpr (FieldRecord<typename T::value_type>) {
                                if (member.list) {
                                    return readElements(split, member, out, bytes, failedAt,
                                                        iterate, readWhole);
                                }
                            }
                        }
                        return iterate(member.value) && readWhole(readValue(piece, out));
                    },
                    table[index].member);
                if (!ok) {
                    path.emplace_back(table[index].name);
                    return false;
                }
            }
            behind.release(bytes + member.value.end);
        }
        return true;
    }

    // The objects of one member list, each a document (readSplit).
    template <class R, class Iterate, class ReadWhole>
    bool readElements(const DocumentSplit& split, const DocumentSplit::Member& member,
                      std::vector<R>& out, char* bytes, std::uint32_t& failedAt,
                      const Iterate& iterate, const ReadWhole& readWhole) {
        RecordList::reserve(out, out.size() + member.elementCount);
        for (std::uint32_t i = 0; i < member.elementCount; ++i) {
            const DocumentSplit::Piece range = split.elements()[member.firstElement + i];
            if (!countRecord(i)) {
                failedAt = range.begin;
                return false;
            }
            if (!iterate(range)) {
                return false;
            }
            auto& item = out.emplace_back();
            if (!readWhole(readValue(*document, item))) {
                path.push_back("[" + std::to_string(i) + "]");
                return false;
            }
            behind.release(bytes + range.end);
        }
        return true;
    }

    // Counts one more record, item `index` of its list; past the bound the reading fails there.
    bool countRecord(std::size_t index) {
        if (++m_records <= ContentFeed::kMaxRecords) {
            return true;
        }
        path.push_back("[" + std::to_string(index) + "]");
        error =
            "more than " + std::to_string(ContentFeed::kMaxRecords) + " records in one document";
        return false;
    }

    // The failure of a document of type T whose top level lacks one of T's required keys.
    template <class T>
    std::optional<std::string> missingRequiredKey() {
        topSeen.resize(T::fieldTable().size());
        for (std::string_view key : T::kRequiredKeys) {
            if (!topSeen[T::fieldTable().indexOf(key)]) {
                return "the document has no \"" + std::string(key) + "\" key: it is not " +
                       documentName<T>();
            }
        }
        return std::nullopt;
    }

    // The string that starts at `raw` (just after its opening quote). The parser has already
    // checked that it is closed and holds valid UTF-8 and no control characters, so a string
    // without escapes is taken as it stands; one with escapes is decoded into a scratch buffer.
    [[gnu::always_inline]] bool readString(const char* raw, std::string_view& out) {
        const char* p = findQuoteOrEscape(raw);
        if (*p == '\\') {
            return unescape(raw, out);
        }
        out = std::string_view(raw, static_cast<std::size_t>(p - raw));
        return true;
    }

    bool unescape(const char* raw, std::string_view& out) {
        m_scratch.clear();
        const char* p = raw;
        while (*p != '"') {
            if (*p != '\\') {
                m_scratch += *p++;
                continue;
            }
            ++p;
            switch (*p++) {
            case '"':
                m_scratch += '"';
                break;
            case '\\':
                m_scratch += '\\';
                break;
            case '/':
                m_scratch += '/';
                break;
            case 'b':
                m_scratch += '\b';
                break;
            case 'f':
                m_scratch += '\f';
                break;
            case 'n':
                m_scratch += '\n';
                break;
            case 'r':
                m_scratch += '\r';
                break;
            case 't':
                m_scratch += '\t';
                break;
            case 'u': {
                std::uint32_t code = 0;
                if (!hex4(p, code)) {
                    return invalid("invalid \\u escape in a string");
                }
                p += 4;
                if (code >= 0xD800 && code <= 0xDBFF) {
                    std::uint32_t low = 0;
                    if (p[0] != '\\' || p[1] != 'u' || !hex4(p + 2, low) || low < 0xDC00 ||
                        low > 0xDFFF) {
                        return invalid("unpaired surrogate in a string");
                    }
                    p += 6;
                    code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
                } else if (code >= 0xDC00 && code <= 0xDFFF) {
                    return invalid("unpaired surrogate in a string");
                }
                appendUtf8(code);
                break;
            }
            default:
                return invalid("invalid escape in a string");
            }
        }
        // Room for readers of whole words past the end (FieldTable::indexOfPadded).
        m_scratch.append(8, '\0');
        m_scratch.resize(m_scratch.size() - 8);
        out = m_scratch;
        return true;
    }

    // Short texts live inside the Text; equal long texts of one document share one block.
    void intern(std::string_view text, Text& out) {
        if (text.size() <= Text::kMaxInline) {
            out = text;
            return;
        }
        auto it = m_shared.find(text);
        if (it != m_shared.end()) {
            out = it->second;
            return;
        }
        out = text;
        m_shared.emplace(out.view(), out);
    }

private:
    static constexpr int kMaxSkipDepth = 256;

    bool invalid(const char* message) {
        error = message;
        return false;
    }
    static bool hex4(const char* p, std::uint32_t& code) {
        code = 0;
        for (int i = 0; i < 4; ++i) {
            char c = p[i];
            std::uint32_t digit;
            if (c >= '0' && c <= '9') {
                digit = static_cast<std::uint32_t>(c - '0');
            } else if (c >= 'a' && c <= 'f') {
                digit = static_cast<std::uint32_t>(c - 'a' + 10);
            } else if (c >= 'A' && c <= 'F') {
                digit = static_cast<std::uint32_t>(c - 'A' + 10);
            } else {
                return false;
            }
            code = code * 16 + digit;
        }
        return true;
    }
    void appendUtf8(std::uint32_t code) {
        if (code < 0x80) {
            m_scratch += static_cast<char>(code);
        } else if (code < 0x800) {
            m_scratch += static_cast<char>(0xC0 | (code >> 6));
            m_scratch += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            m_scratch += static_cast<char>(0xE0 | (code >> 12));
            m_scratch += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            m_scratch += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            m_scratch += static_cast<char>(0xF0 | (code >> 18));
            m_scratch += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            m_scratch += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            m_scratch += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    std::unordered_map<std::string_view, Text> m_shared;
    std::unordered_map<std::type_index, std::size_t> m_sizeHints;
    std::size_t m_records = 0;
    std::string m_scratch;
};

// Parses the padded bytes as one value of type T (a record or a list of records).
template <class T>
// With `consumed` (the start of the bytes of `json`), those bytes are given back as the reader
// passes them.
zv::Result<T> parsePadded(simdjson::padded_string_view json, char* consumed) {
    ondemand::parser parser;
    ondemand::document document;
    if (auto code = parser.iterate(json).get(document)) {
        return zv::Failure{simdjson::error_message(code)};
    }
    FeedReader reader;
    reader.document = &document;
    if (consumed != nullptr) {
        reader.behind.start(consumed, json.size());
    }
    T value{};
    reader.top = &value;
    reader.topType = &typeid(T);
    if (!reader.readValue(document, value)) {
        return zv::Failure{reader.message()};
    }
    // Past the end of the value, the document has no location left unless more follows.
    if (document.current_location().error() == simdjson::SUCCESS) {
        return zv::Failure{"unexpected content after the end of the document"};
    }
    if constexpr (requires { T::kRequiredKeys; }) {
        if (auto missing = reader.template missingRequiredKey<T>()) {
            return zv::Failure{std::move(*missing)};
        }
    }
    return zv::Result<T>::success(std::move(value));
}

// Reads the content document in `bytes` a piece at a time (FeedReader::readSplit), giving its
// pages back behind the reader.
inline zv::Result<LocalData> parseSplit(const DocumentSplit& split, char* bytes, std::size_t size,
                                        std::size_t capacity) {
    FeedReader reader;
    reader.behind.start(bytes, size);
    LocalData value{};
    reader.top = &value;
    reader.topType = &typeid(LocalData);
    std::uint32_t failedAt = 0;
    if (!reader.readSplit(value, split, bytes, capacity, failedAt)) {
        // Read whole, the parser's index would have refused a fault it finds anywhere before any
        // value was read: one in what was not indexed yet (what was passed) says so first.
        ondemand::parser parser;
        ondemand::document rest;
        const simdjson::padded_string_view view(bytes + failedAt, size - failedAt,
                                                capacity - failedAt);
        if (auto code = parser.iterate(view).get(rest)) {
            return zv::Failure{simdjson::error_message(code)};
        }
        return zv::Failure{reader.message()};
    }
    if (auto missing = reader.missingRequiredKey<LocalData>()) {
        return zv::Failure{std::move(*missing)};
    }
    return zv::Result<LocalData>::success(std::move(value));
}
