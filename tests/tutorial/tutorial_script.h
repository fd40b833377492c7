// Test support for the tutorial: the support screen fixture, the names of the windows
// the student can meet, and a walk through the chain that notes the window on top at every wait
// for input and answers it with the next scripted step.
#pragma once
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/framework.h"
#include "framework/terminal/virtual_terminal.h"
#include "screen_fixture.h"
#include "view_lookup.h"

using TTutorialFixture = test_support::TScreen;

inline TDialog* Top() { return dynamic_cast<TDialog*>(TView::TheTopView); }

// The static texts of a group that are not labels.
inline std::vector<TStaticText*> TextsOf(TGroup* group) {
  std::vector<TStaticText*> out;
  for (TStaticText* t : ViewsOf<TStaticText>(group))
    if (!dynamic_cast<TLabel*>(t)) out.push_back(t);
  return out;
}

// What a message box on top shows.
struct TBoxSeen {
  std::string Title;
  std::string Text;
  std::vector<std::string> Buttons;
};

inline TBoxSeen SeeBox() {
  TBoxSeen seen;
  TDialog* box = Top();
  if (!box) return seen;
  seen.Title = box->Title;
  std::vector<TStaticText*> texts = TextsOf(box);
  if (!texts.empty()) seen.Text = texts.front()->Text;
  for (TButton* b : ViewsOf<TButton>(box)) seen.Buttons.push_back(b->Title);
  return seen;
}

// The window on top: a tutorial window by its size, a message box by what it says.
inline std::string Showing() {
  TDialog* top = Top();
  if (!top) return "(nothing)";
  TPoint size = top->Size;
  if (size == TPoint(50, 11)) {
    std::string text = SeeBox().Text;
    if (text.find("Вы закрыли окно!") != std::string::npos) return "closed";
    if (text.find("неверно") != std::string::npos) return "wrong";
    if (text.find("правильно") != std::string::npos) return "right";
    if (text.find("прервать") != std::string::npos) return "leave?";
    return "box: " + text;
  }
  if (size == TPoint(42, 21)) return "opening";
  if (size == TPoint(75, 22)) return "buttons";
  if (size == TPoint(72, 23)) return "lines1";
  if (size == TPoint(69, 22)) return "lines2";
  if (size == TPoint(73, 23)) return "clusters";
  return "(unknown window)";
}

using TAct = std::function<void(TVirtualTerminal&)>;

struct TStep {
  std::string Expect;
  TAct Act;
};

// Keys by code; a character key is given as kbChar with its character through Type.
inline TAct Keys(std::initializer_list<uint16_t> keys) {
  std::vector<uint16_t> list(keys);
  return [list](TVirtualTerminal& t) {
    for (uint16_t k : list) t.PushKey(k);
  };
}
inline TAct Type(const std::string& utf8) {
  return [utf8](TVirtualTerminal& t) { t.PushText(utf8); };
}
inline TAct Alt(char32_t ch) {
  return [ch](TVirtualTerminal& t) { t.PushAlt(ch); };
}
// A click at a point of the window on top.
inline TAct ClickAt(TPoint local) {
  return [local](TVirtualTerminal& t) { t.PushClick(Top()->MakeGlobal(local)); };
}
// A click on the close icon of the window on top.
inline TAct ClickClose() { return ClickAt({3, 0}); }
// A click in the middle of the caption of the window's button number i.
inline TAct ClickButton(int i) {
  return [i](TVirtualTerminal& t) {
    TButton* b = ViewsOf<TButton>(Top())[size_t(i)];
    t.PushClick(b->MakeGlobal({(b->Size.X - 1) / 2, 0}));
  };
}
// Several actions one after another.
inline TAct Then(std::initializer_list<TAct> acts) {
  std::vector<TAct> list(acts);
  return [list](TVirtualTerminal& t) {
    for (const TAct& a : list) a(t);
  };
}

inline constexpr char kRanOut[] = "(the tutorial still waits)";

inline std::vector<std::string> Expected(const std::vector<TStep>& steps) {
  std::vector<std::string> names;
  for (const TStep& s : steps) names.push_back(s.Expect);
  return names;
}

// Runs the tutorial through the steps. Returns the windows met, in order; kRanOut at the end
// when the tutorial still waited for input after the last step (or met a window the script
// did not expect).
inline std::vector<std::string> Walk(TVirtualTerminal& term, std::vector<TStep> steps,
                                     void (*run)()) {
  std::vector<std::string> seen;
  size_t next = 0;
  term.WhenIdle = [&](TVirtualTerminal& t) {
    std::string name = Showing();
    seen.push_back(name);
    if (next < steps.size() && steps[next].Expect == name) steps[next++].Act(t);
  };
  try {
    run();
  } catch (const TScriptExhausted&) {
    seen.push_back(kRanOut);
  }
  term.WhenIdle = nullptr;
  return seen;
}
