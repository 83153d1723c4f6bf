// tolvan-bundle: builds and inspects bundle files.
//   tolvan-bundle pack --out DIR [--refs SOURCE]... SOURCE...
//       packs each source (<name>.bundle.json) into DIR/<bundle name>; refused as a whole,
//       writing nothing, when a source is not a bundle source, two sources name the same
//       bundle, or a "$ref" names an asset that is in none of the sources (--refs adds
//       sources that may be referred to without being packed)
//   tolvan-bundle list FILE          the bundle's name, then path, offset and length per asset
//   tolvan-bundle cat FILE PATH      one asset's document

#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

#include "engine/assets/AssetRefCheck.h"
#include "engine/assets/BundleFile.h"
#include "engine/assets/BundleSource.h"
#include "engine/assets/FileAssetBundle.h"
#include "engine/io/Files.h"

namespace fs = std::filesystem;
using namespace tolvan::engine;

namespace {

using Sources = std::vector<std::shared_ptr<MemoryAssetBundle>>;

// Each file is tried even after one has failed, so a single run reports every source that is
// unusable. The caller passes the same fileOfBundle to more than one call, and names taken by
// earlier calls count as taken here too.
bool LoadSources(const std::vector<std::string>& files, Sources& into,
                 std::map<std::string, std::string, std::less<>>& fileOfBundle) {
    bool ok = true;
    for (const std::string& file : files) {
        BundleSource::Result read = BundleSource::Load(file);
        if (!read.bundle) {
            std::cerr << "tolvan-bundle: " << read.error << "\n";
            ok = false;
            continue;
        }
        // emplace leaves an existing entry alone, so on a duplicate name earlier still points to
        // the file that claimed it first, which the message can then quote.
        const auto [earlier, added] = fileOfBundle.emplace(read.bundle->Name(), file);
        if (!added) {
            std::cerr << "tolvan-bundle: " << file << ": the bundle '" << read.bundle->Name() << "' is also made by "
                      << earlier->second << "\n";
            ok = false;
            continue;
        }
        // The move comes last because the name is still read from read.bundle above; afterwards
        // that pointer is empty.
        into.push_back(std::move(read.bundle));
    }
    return ok;
}

// Everything that can refuse the set runs before the first write: loading, the duplicate check and
// the reference check.
int Pack(const fs::path& out, const std::vector<std::string>& sourceFiles, const std::vector<std::string>& refFiles) {
    Sources packed, referable;
    std::map<std::string, std::string, std::less<>> fileOfBundle;
    bool ok = LoadSources(sourceFiles, packed, fileOfBundle);
    // The call stands to the left of && so that the --refs files are loaded, and their errors
    // printed, even when a packed source has already failed. A file given both as a source and
    // under --refs ends here as a duplicate name.
    ok = LoadSources(refFiles, referable, fileOfBundle) && ok;
    if (!ok) return 1;

    std::vector<const AssetBundle*> set;
    // The set holds plain pointers; packed and referable own the bundles and must outlive the
    // check.
    for (const Sources* group : {&packed, &referable}) {
        for (const auto& bundle : *group) set.push_back(bundle.get());
    }
    const AssetRefCheck::Report report = AssetRefCheck::Run(set, nullptr, true);
    for (const std::string& error : report.errors) std::cerr << "tolvan-bundle: " << error << "\n";
    if (!report.Ok()) return 1;

    // Bundles from --refs took part in the check only and are not written. A failed write ends the
    // run at once, and bundles written before it stay in the folder.
    for (const auto& bundle : packed) {
        const std::string bytes = BundleFile::Write(*bundle);
        // The bundle name is the whole file name, so two bundles of one name would land on the
        // same path; LoadSources has ruled that out.
        const fs::path file = out / bundle->Name();
        if (!Files::WriteAtomic(file, bytes)) {
            std::cerr << "tolvan-bundle: cannot write " << file.string() << "\n";
            return 1;
        }
        std::cout << "packed " << bundle->Name() << " (" << bundle->AssetPaths().size() << " assets, " << bytes.size()
                  << " bytes)\n";
    }
    return 0;
}

// Returns an empty pointer once the reason has been printed, so callers only need to turn it into
// exit code 1.
std::shared_ptr<FileAssetBundle> OpenOrSay(const std::string& file) {
    FileAssetBundle::OpenResult opened = FileAssetBundle::Open(file);
    if (!opened.bundle) std::cerr << "tolvan-bundle: " << opened.error << "\n";
    return opened.bundle;
}

int List(const std::string& file) {
    const auto bundle = OpenOrSay(file);
    if (!bundle) return 1;
    std::cout << "bundle " << bundle->Name() << ": " << bundle->Entries().size() << " assets\n";
    for (const BundleFile::Entry& entry : bundle->Entries()) {
        std::cout << entry.path << '\t' << entry.offset << '\t' << entry.length << '\n';
    }
    return 0;
}

int Cat(const std::string& file, const std::string& path) {
    const auto bundle = OpenOrSay(file);
    if (!bundle) return 1;
    const auto text = bundle->ReadText(path);
    if (!text) {
        std::cerr << "tolvan-bundle: the bundle '" << bundle->Name() << "' has no asset '" << path << "'\n";
        return 1;
    }
    // Only the document goes to standard output, with one newline added after it; errors go to
    // standard error, which keeps redirected output free of them.
    std::cout << *text << '\n';
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Builds and inspects the game's bundle files."};
    app.require_subcommand(1);

    std::string out;
    std::vector<std::string> sources, refs;
    CLI::App* pack = app.add_subcommand("pack", "pack bundle sources (*.bundle.json) into bundle files");
    pack->add_option("--out", out, "the folder the bundle files go to (DIR/<bundle name>)")->required();
    pack->add_option("--refs", refs, "sources that may be referred to but are not packed");
    pack->add_option("sources", sources, "the sources to pack")->required();

    // list and cat both bind to file. That works because a run has exactly one subcommand.
    std::string file, path;
    CLI::App* list = app.add_subcommand("list", "the assets of a bundle file, with offset and length");
    list->add_option("file", file, "the bundle file")->required();
    CLI::App* cat = app.add_subcommand("cat", "print one asset of a bundle file");
    cat->add_option("file", file, "the bundle file")->required();
    cat->add_option("path", path, "the asset path")->required();

    // The macro returns from main by itself for --help and for bad arguments, so nothing below
    // sees a half-filled command line.
    CLI11_PARSE(app, argc, argv);
    if (*pack) return Pack(out, sources, refs);
    if (*list) return List(file);
    // No test is needed for cat: one subcommand is required, and the other two have been handled.
    return Cat(file, path);
}
