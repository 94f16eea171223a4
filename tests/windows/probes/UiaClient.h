#pragma once

// The few UI Automation client interfaces the tree reader calls. MinGW-w64 10 ships the provider
// side of UI Automation but not IUIAutomation, so they are declared here, every method in its
// place in the interface's table; the ones the reader never calls keep their slot only.

#include <objbase.h>
#include <oleauto.h>
#include <uiautomationclient.h>

inline constexpr CLSID CLSID_CUIAutomation = {
    0xff48dba4, 0x60ef, 0x4201, {0xaa, 0x87, 0x54, 0x10, 0x3e, 0xef, 0x59, 0x4e}};
inline constexpr IID IID_IUIAutomation = {
    0x30cbe57d, 0xd9d0, 0x452a, {0xab, 0x13, 0x7a, 0xc5, 0xac, 0x48, 0x25, 0xee}};

enum : long {
    TreeScopeDescendants = 4,
    UiaButtonControlTypeId = 50000,
    UiaComboBoxControlTypeId = 50003,
    UiaEditControlTypeId = 50004,
    UiaSpinnerControlTypeId = 50016,
    UiaTextControlTypeId = 50020,
    UiaWindowControlTypeId = 50032,
};

struct IUIAutomationCondition : IUnknown {
};

struct IUIAutomationElementArray;

struct IUIAutomationElement : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetFocus() = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRuntimeId(SAFEARRAY **) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindFirst(long, IUIAutomationCondition *,
                                                IUIAutomationElement **) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAll(long scope, IUIAutomationCondition *condition,
                                              IUIAutomationElementArray **found) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindFirstBuildCache(void *, void *, void *, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE FindAllBuildCache(void *, void *, void *, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE BuildUpdatedCache(void *, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetCurrentPropertyValue(PROPERTYID property,
                                                              VARIANT *value) = 0;
};

struct IUIAutomationElementArray : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE get_Length(int *length) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetElement(int index, IUIAutomationElement **element) = 0;
};

struct IUIAutomation : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE CompareElements(void *, void *, BOOL *) = 0;
    virtual HRESULT STDMETHODCALLTYPE CompareRuntimeIds(void *, void *, BOOL *) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRootElement(IUIAutomationElement **) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromHandle(HWND window,
                                                        IUIAutomationElement **element) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromPoint(POINT, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFocusedElement(void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetRootElementBuildCache(void *, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromHandleBuildCache(HWND, void *, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE ElementFromPointBuildCache(POINT, void *, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE GetFocusedElementBuildCache(void *, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateTreeWalker(void *, void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ControlViewWalker(void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ContentViewWalker(void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RawViewWalker(void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_RawViewCondition(void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ControlViewCondition(void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ContentViewCondition(void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateCacheRequest(void *) = 0;
    virtual HRESULT STDMETHODCALLTYPE CreateTrueCondition(IUIAutomationCondition **condition) = 0;
};
