// pondrel-calc: the calculator's model on the command line, for players who script.

#include "Arguments.h"
#include "Batch.h"
#include "Console.h"
#include "Output.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    calc::PrepareStreams();
    const calc::TParsed parsed = calc::ParseArguments(calc::Arguments(argc, argv));
    std::string out;
    switch (parsed.Next) {
    case calc::TParsed::TNext::Fail:
        calc::Write(stderr, parsed.Error);
        return 2;
    case calc::TParsed::TNext::Batch:
        return calc::RunBatch(parsed.Request);
    case calc::TParsed::TNext::Done:
        out = parsed.Output;
        break;
    case calc::TParsed::TNext::Run:
        calc::AnswerOutput(parsed.Request, out);
        break;
    }
    if (!calc::Write(stdout, out)) {
        calc::ReportWriteError();
        return 1;
    }
    return 0;
}
