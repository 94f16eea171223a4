// pondrel-calc: the calculator's model on the command line, for players who script.

#include "Arguments.h"
#include "Batch.h"
#include "Console.h"
#include "Output.h"

#include <cstdio>

// Exits with 2 for arguments that cannot be read and 1 for output that cannot be written; a batch
// settles its own exit status.
int main(int argc, char *argv[])
{
    calc::prepareStreams();
    const calc::ParsedArguments parsed = calc::parseArguments(calc::arguments(argc, argv));
    std::string out;
    switch (parsed.next) {
    case calc::ParsedArguments::Next::Fail:
        calc::write(stderr, parsed.error);
        return 2;
    case calc::ParsedArguments::Next::Batch:
        return calc::runBatch(parsed.request);
    case calc::ParsedArguments::Next::Done:
        out = parsed.output;
        break;
    case calc::ParsedArguments::Next::Run:
        calc::writeAnswer(parsed.request, out);
        break;
    }
    // Only Done and Run come this far. Checking the write keeps a full disk or closed pipe from
    // passing for success.
    if (!calc::write(stdout, out)) {
        calc::reportWriteError();
        return 1;
    }
    return 0;
}
