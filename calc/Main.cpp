// pondrel-calc: the calculator's model on the command line, for players who script.

#include "Arguments.h"
#include "Console.h"
#include "Output.h"

#include <cstdio>

int main(int argc, char *argv[])
{
    calc::PrepareOutput();
    const calc::TParsed parsed = calc::ParseArguments(calc::Arguments(argc, argv));
    switch (parsed.Next) {
    case calc::TParsed::TNext::pnFail:
        calc::Write(stderr, "pondrel-calc: " + parsed.Error);
        return 2;
    case calc::TParsed::TNext::pnDone:
        calc::Write(stdout, parsed.Output);
        return 0;
    case calc::TParsed::TNext::pnRun:
        break;
    }

    const calc::TRequest &request = parsed.Request;
    switch (request.Task) {
    case calc::TTask::tkResult:
        calc::Write(stdout, calc::ResultOutput(request));
        break;
    case calc::TTask::tkPlan:
        calc::Write(stdout, calc::PlanOutput(request));
        break;
    case calc::TTask::tkTable:
        calc::Write(stdout, calc::TableOutput(request));
        break;
    case calc::TTask::tkList:
        calc::Write(stdout, calc::ListOutput(request));
        break;
    }
    return 0;
}
