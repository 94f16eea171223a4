// Reads a program's window the way a Windows screen reader does, through the UI Automation
// client interface: starts the program, waits for its window, and prints one line per element
// below the window, "control type<TAB>name<TAB>value<TAB>minimum<TAB>maximum" in UTF-8, the
// last three only where the element offers a range value. Where UI Automation stops answering,
// it prints "STOP: " and the step that failed, and exits with 1.
//
//   uia_tree.exe PROGRAM.exe WINDOW-TITLE

#include "StartedWindow.h"
#include "UiaClient.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace
{

std::string utf8(const wchar_t *text, int length = -1)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, length, bytes.data(), size, nullptr, nullptr);
    if (length < 0 && !bytes.empty())
        bytes.pop_back(); // the terminating zero
    return bytes;
}

HANDLE program = nullptr;

[[noreturn]] void stop(const char *step, HRESULT result = S_OK)
{
    std::printf("STOP: %s (0x%08lx)\n", step, static_cast<unsigned long>(result));
    std::fflush(stdout);
    if (program)
        TerminateProcess(program, 1);
    std::exit(1);
}

// A property as text: empty where the element does not support it.
std::string propertyText(IUIAutomationElement *element, PROPERTYID property)
{
    VARIANT value;
    VariantInit(&value);
    std::string text;
    if (SUCCEEDED(element->GetCurrentPropertyValue(property, &value))) {
        if (value.vt == VT_BSTR && value.bstrVal)
            text = utf8(value.bstrVal, static_cast<int>(SysStringLen(value.bstrVal)));
        else if (value.vt == VT_I4)
            text = std::to_string(value.lVal);
        else if (value.vt == VT_R8)
            text = std::to_string(static_cast<long long>(value.dblVal));
    }
    VariantClear(&value);
    return text;
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 3)
        stop("usage: uia_tree.exe PROGRAM.exe WINDOW-TITLE");

    const TStartedWindow started = StartAndFindWindow(argv[1], argv[2], 30000);
    program = started.process;
    if (!program)
        stop("starting the program", HRESULT_FROM_WIN32(GetLastError()));
    if (!started.window)
        stop("finding the program's window");
    const HWND found = started.window;

    HRESULT result = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(result))
        stop("CoInitializeEx", result);
    IUIAutomation *automation = nullptr;
    result = CoCreateInstance(CLSID_CUIAutomation, nullptr, CLSCTX_INPROC_SERVER,
                              IID_IUIAutomation, reinterpret_cast<void **>(&automation));
    if (FAILED(result) || !automation)
        stop("creating the CUIAutomation object", result);
    IUIAutomationElement *window = nullptr;
    result = automation->ElementFromHandle(found, &window);
    if (FAILED(result) || !window)
        stop("IUIAutomation::ElementFromHandle", result);
    std::printf("%ld\t%s\n", std::stol("0" + propertyText(window, UIA_ControlTypePropertyId)),
                propertyText(window, UIA_NamePropertyId).c_str());

    IUIAutomationCondition *every = nullptr;
    result = automation->CreateTrueCondition(&every);
    if (FAILED(result) || !every)
        stop("IUIAutomation::CreateTrueCondition", result);
    IUIAutomationElementArray *elements = nullptr;
    result = window->FindAll(TreeScopeDescendants, every, &elements);
    if (FAILED(result) || !elements)
        stop("IUIAutomationElement::FindAll", result);
    int count = 0;
    elements->get_Length(&count);
    if (count == 0)
        stop("IUIAutomationElement::FindAll found no element below the window");
    for (int i = 0; i < count; ++i) {
        IUIAutomationElement *element = nullptr;
        if (FAILED(elements->GetElement(i, &element)) || !element)
            continue;
        std::printf("%s\t%s\t%s\t%s\t%s\n",
                    propertyText(element, UIA_ControlTypePropertyId).c_str(),
                    propertyText(element, UIA_NamePropertyId).c_str(),
                    propertyText(element, UIA_RangeValueValuePropertyId).c_str(),
                    propertyText(element, UIA_RangeValueMinimumPropertyId).c_str(),
                    propertyText(element, UIA_RangeValueMaximumPropertyId).c_str());
        element->Release();
    }
    std::fflush(stdout);
    elements->Release();
    every->Release();
    window->Release();
    automation->Release();
    CoUninitialize();

    PostMessageW(found, WM_CLOSE, 0, 0);
    WaitForSingleObject(program, 30000);
    DWORD exitCode = 1;
    GetExitCodeProcess(program, &exitCode);
    return exitCode == 0 ? 0 : 1;
}
