// The reference pass of the content benchmarks for one simdjson On-Demand front end: included
// by content_benchmarks.cpp once per kernel, inside a namespace where `ondemand` names that
// kernel's On-Demand namespace (and, beyond the baseline, inside its target region).

std::size_t touchValue(ondemand::value value) {
    switch (value.type().value_unsafe()) {
    case ondemand::json_type::string:
        return value.get_string().value_unsafe().size();
    case ondemand::json_type::array: {
        std::size_t n = 0;
        for (auto element : value.get_array().value_unsafe()) {
            n += touchValue(element.value_unsafe());
        }
        return n;
    }
    case ondemand::json_type::object: {
        std::size_t n = 0;
        for (auto field : value.get_object().value_unsafe()) {
            n += touchValue(field.value_unsafe().value());
        }
        return n;
    }
    default:
        return 0;
    }
}

// Every string value of the document unescaped, with a fresh parser (as the app parses once per
// download): the bytes of the strings.
std::size_t touchDocument(simdjson::padded_string_view json) {
    ondemand::parser parser;
    auto doc = parser.iterate(json).value_unsafe();
    std::size_t n = 0;
    for (auto field : doc.get_object().value_unsafe()) {
        n += touchValue(field.value_unsafe().value());
    }
    return n;
}
