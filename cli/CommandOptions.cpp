/*
 * Binds the folders and options of a subcommand to variables the caller owns. CLI11 keeps a
 * reference to each and writes through it during the parse, long after these functions have
 * returned, so the variables must outlive it. Positional folders are filled in the order they were
 * added, so the models folder has to be added before the textures folder.
 */
#include "CommandOptions.h"

#include "text/CodePage.h"

#include <fmt/format.h>

void addModelsFolder(CLI::App &command, std::string &folder)
{
    // Named as the usage line names it, with no placeholder of its own after the name.
    command.add_option("MODELS_DIR", folder, "Folder below which the model files (*.ogf) are searched for")
        ->required()
        ->type_name("");
}

void addTexturesFolder(CLI::App &command, std::string &folder)
{
    command.add_option("TEXTURES_DIR", folder, "Folder of the textures (.dds, .seq)")->required()->type_name("");
}

void addWorkFolder(CLI::App &command, std::string &folder)
{
    // The default sits in the variable itself, which CLI11 leaves alone when --workdir is not
    // given.
    folder = ".";
    command
        .add_option("--workdir", folder,
            "Folder of Spisok_Textur.txt, OrigTextur.txt, No_Textur.txt and textures/ (default: current folder)")
        ->type_name("DIR");
}

void addBumpMaps(CLI::App &command, BumpMaps &bump)
{
    // The callback runs only when the flag is given; otherwise bump keeps the value its owner gave
    // it.
    command.add_flag_callback(
        "--bump", [&bump] { bump = BumpMaps::Include; }, "Also take the bump-map variants");
}

void addDescriptors(CLI::App &command, DescriptorFiles &descriptors)
{
    command.add_flag_callback(
        "--descriptors", [&descriptors] { descriptors = DescriptorFiles::Include; },
        "Also take each texture's descriptor (.thm) and the maps it names");
}

void addCodePage(CLI::App &command, std::string &codePage)
{
    codePage = CodePage::defaultName();
    command
        .add_option("--codepage", codePage,
            fmt::format("8-bit code page of texture names and text files (default: {})", CodePage::defaultName()))
        ->type_name("NAME");
}

void addJobOptions(CLI::App &command, JobOptions &options)
{
    addCodePage(command, options.codePage);
    command.add_flag_callback(
        "--json", [&options] { options.form = ReportForm::Json; },
        "Write one JSON document to standard output instead of the summary");
}
