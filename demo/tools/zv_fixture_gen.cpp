// zv_fixture_gen DIR [--large]: writes the benchmark fixtures DIR/content-10mb.json and
// DIR/content-50mb.json (with --large also DIR/content-200mb.json): content documents of the same
// shape as the real one (every key of every record, every value a string), compact, about 10 MB,
// 50 MB and 200 MB, the same bytes on every run.

#include "demo/tools/ContentGenerator.h"
#include "demo/tools/DocumentFiles.h"
#include "demo/tools/JsonWriter.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

struct Document {
    std::string bytes;
    std::size_t strings = 0;
};

Document makeDocument(int scale) {
    zorvik::ContentOptions options;
    options.scale = scale;
    zorvik::LocalData data = zorvik::ContentGenerator(options).generate();
    zorvik::JsonWriter writer(false);
    writer.writeRecord(data);
    Document d;
    d.strings = writer.valueCount();
    d.bytes = writer.take();
    return d;
}

} // namespace

int main(int argc, char** argv) {
    const bool large = argc == 3 && std::string(argv[2]) == "--large";
    if (argc != 2 && !large) {
        std::fprintf(stderr, "usage: zv_fixture_gen DIR [--large]\n");
        return 2;
    }
    std::filesystem::path dir = argv[1];
    // The size grows linearly with the scale; measure one copy and pick the scale for each
    // target size.
    double oneCopy = static_cast<double>(makeDocument(1).bytes.size());
    const struct {
        const char* name;
        double megabytes;
    } targets[] = {
        {"content-10mb.json", 10}, {"content-50mb.json", 50}, {"content-200mb.json", 200}};
    for (const auto& target : targets) {
        if (target.megabytes > 50 && !large) {
            continue;
        }
        int scale = std::max(1, static_cast<int>(std::lround(target.megabytes * 1e6 / oneCopy)));
        Document d = makeDocument(scale);
        if (!zorvik::DocumentFiles::write(dir / target.name, d.bytes)) {
            return 1;
        }
        std::printf("%s: %zu bytes, %zu strings (scale %d)\n", target.name, d.bytes.size(),
                    d.strings, scale);
    }
    return 0;
}
