/*
 * Turns what the framework tells a control into lines of text that a test can compare with an
 * expected list. The control appends to a log that it shares with whoever holds a copy of the
 * pointer. The fixture creates the control at once but puts it on the form only when a test asks,
 * so that a test can act on it before that.
 */
#pragma once

#include "ole/user_control.h"
#include "support/test_pane.h"

namespace sidedeck::test {

// A control that does nothing but note what the framework tells it, and save one number.
class ProbeControl final : public UserControlOf<IDispatch> {
public:
    ProbeControl() : UserControlOf({CLSID_Sidedeck, DIID___Sidedeck, L"Probe", {50, 60}, {}}) {}
    ~ProbeControl() override { Note("Gone"); }

    // The record outlives the control.
    const std::shared_ptr<Log> calls = std::make_shared<Log>();
    // Empties the log as it hands it over, so the next check sees only what came after this one.
    Log TakeCalls() { return std::exchange(*calls, {}); }

    long number = 0;
    HWND windowAtStart = nullptr;
    ParentInfo parentAtStart;
    std::function<void()> onMouseDown;

private:
    // The fold adds each number behind a space: Note("Resize", 20, 10) records "Resize 20 10".
    template <class... Numbers>
    void Note(std::string call, Numbers... numbers) {
        ((call += ' ' + std::to_string(numbers)), ...);
        calls->push_back(std::move(call));
    }
    void NoteStart(const std::string& kind) {
        Note(kind + (UserMode() ? " run" : " design"));
        windowAtStart = hWnd();
        parentAtStart = Parent();
    }

    void UserControl_InitProperties() override { NoteStart("New"); }
    void UserControl_ReadProperties(PropertyBag& bag) override {
        number = bag.ReadLong(L"Number", 0);
        PropertyChanged();
        NoteStart("Read");
    }
    void UserControl_WriteProperties(PropertyBag& bag) override {
        bag.WriteLong(L"Number", number, 0);
    }
    // A window that is already destroyed changes the text, so a check for "Terminate" also proves
    // that the window still existed.
    void UserControl_Terminate() override { Note(IsWindow(hWnd()) ? "Terminate" : "Too late"); }
    void UserControl_Show() override { Note("Show"); }
    void UserControl_Resize() override { Note("Resize", ScaleWidth(), ScaleHeight()); }
    void UserControl_GotFocus() override { Note("GotFocus"); }
    void UserControl_LostFocus() override { Note("LostFocus"); }
    void UserControl_MouseDown(short button, short shift, int x, int y) override {
        Note("MouseDown", button, shift, x, y);
        // Has to come last, as the handler may let go of the control.
        if (onMouseDown) onMouseDown();
    }
    void UserControl_MouseUp(short button, short shift, int x, int y) override {
        Note("MouseUp", button, shift, x, y);
    }
    void UserControl_KeyDown(short key, short shift) override { Note("KeyDown", key, shift); }
    void UserControl_KeyUp(short key, short shift) override { Note("KeyUp", key, shift); }
    void UserControl_KeyPress(short character) override { Note("KeyPress", character); }
};

struct ProbeOnForm {
    void Embed(host::SiteOptions options = {}) {
        site = form.AddControl(std::move(options), probe->Dispatch());
    }
    template <class Interface>
    ComPtr<Interface> As() const {
        return Query<Interface>(probe->Dispatch());
    }

    // Members are destroyed in reverse order: the site first, then the probe, and the form last.
    host::Form form;
    ComPtr<ProbeControl> probe = UserControl::Create<ProbeControl>();
    ComPtr<host::Site> site;
};

}  // namespace sidedeck::test
