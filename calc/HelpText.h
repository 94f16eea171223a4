#pragma once

// The wording of --help around CLI11's list of options; help2man makes the manual page from it,
// each "Heading:" a section.

#include <CLI/CLI.hpp>

#include <string>

namespace calc
{

std::string helpUsage();  // the usage lines and what the program does
std::string helpFooter(); // exit status, names, numbers, outputs, examples

// CLI11's options under our usage and footer, names joined by ", " as help2man expects.
class HelpFormatter : public CLI::Formatter
{
public:
    HelpFormatter();
    std::string make_help(const CLI::App *app, std::string name,
                          CLI::AppFormatMode mode) const override;
    std::string make_option_name(const CLI::Option *option, bool positional) const override;
    std::string make_option_opts(const CLI::Option *option) const override;
};

} // namespace calc
