// TView: the base of everything on the screen. A view has bounds in its owner's coordinates,
// options, a state, a help context and a palette; it draws itself and handles events.
#pragma once
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "framework/draw_buffer.h"
#include "framework/event.h"
#include "framework/framework_commands.h"
#include "framework/geometry.h"
#include "framework/palette.h"

class TGroup;

// State flags.
inline constexpr uint16_t sfVisible = 0x0001;
inline constexpr uint16_t sfCursorVis = 0x0002;
inline constexpr uint16_t sfCursorIns = 0x0004;  // block cursor (overwrite mode)
inline constexpr uint16_t sfShadow = 0x0008;
inline constexpr uint16_t sfActive = 0x0010;
inline constexpr uint16_t sfSelected = 0x0020;
inline constexpr uint16_t sfFocused = 0x0040;
inline constexpr uint16_t sfDragging = 0x0080;
inline constexpr uint16_t sfDisabled = 0x0100;
inline constexpr uint16_t sfModal = 0x0200;
inline constexpr uint16_t sfDefault = 0x0400;
inline constexpr uint16_t sfExposed = 0x0800;

// Options.
inline constexpr uint16_t ofSelectable = 0x0001;
inline constexpr uint16_t ofTopSelect = 0x0002;
inline constexpr uint16_t ofFirstClick = 0x0004;
inline constexpr uint16_t ofFramed = 0x0008;
inline constexpr uint16_t ofPreProcess = 0x0010;
inline constexpr uint16_t ofPostProcess = 0x0020;
inline constexpr uint16_t ofBuffered = 0x0040;
inline constexpr uint16_t ofTileable = 0x0080;
inline constexpr uint16_t ofCenterX = 0x0100;
inline constexpr uint16_t ofCenterY = 0x0200;
inline constexpr uint16_t ofCentered = ofCenterX | ofCenterY;
inline constexpr uint16_t ofValidate = 0x0400;

// Grow modes: which edges follow the owner's lower-right corner when it changes size.
inline constexpr uint8_t gfGrowLoX = 0x01;
inline constexpr uint8_t gfGrowLoY = 0x02;
inline constexpr uint8_t gfGrowHiX = 0x04;
inline constexpr uint8_t gfGrowHiY = 0x08;
inline constexpr uint8_t gfGrowAll = 0x0F;
inline constexpr uint8_t gfGrowRel = 0x10;  // edges keep their place in proportion
inline constexpr uint8_t gfFixed = 0x20;

// Drag modes.
inline constexpr uint8_t dmDragMove = 0x01;
inline constexpr uint8_t dmDragGrow = 0x02;
inline constexpr uint8_t dmLimitLoX = 0x10;
inline constexpr uint8_t dmLimitLoY = 0x20;
inline constexpr uint8_t dmLimitHiX = 0x40;
inline constexpr uint8_t dmLimitHiY = 0x80;
inline constexpr uint8_t dmLimitAll = 0xF0;

// The set of enabled commands, shared by all views.
class TCommandSet {
 public:
  TCommandSet() { bits_.set(); }
  bool Has(uint16_t command) const { return bits_.test(command); }
  void Enable(uint16_t command) { bits_.set(command); }
  void Disable(uint16_t command) { bits_.reset(command); }
  friend bool operator==(const TCommandSet& a, const TCommandSet& b) { return a.bits_ == b.bits_; }

 private:
  std::bitset<65536> bits_;
};

class TView {
 public:
  explicit TView(const TRect& bounds);
  virtual ~TView();
  TView(const TView&) = delete;
  TView& operator=(const TView&) = delete;

  // --- fields ---
  TGroup* Owner = nullptr;
  TPoint Origin;  // in the owner's coordinates
  TPoint Size;
  TPoint Cursor;  // in the view's coordinates
  uint8_t GrowMode = 0;
  uint8_t DragMode = dmLimitLoY;
  uint16_t HelpCtx = hcNoContext;
  uint16_t State = sfVisible;
  uint16_t Options = 0;
  uint16_t EventMask = evMouseDown | evKeyDown | evCommand;

  // --- geometry ---
  TRect GetBounds() const;              // in the owner's coordinates
  TRect GetExtent() const;              // (0, 0)-Size
  TRect GetClipRect() const;            // the part inside every owner, in the view's coordinates
  void SetBounds(const TRect& bounds);  // no redraw
  virtual void ChangeBounds(const TRect& bounds);        // SetBounds and redraw
  virtual void CalcBounds(TRect& bounds, TPoint delta);  // from the grow mode, owner grew by delta
  virtual void SizeLimits(TPoint& min, TPoint& max);
  void Locate(TRect& bounds);  // moves and resizes within the size limits
  void MoveTo(int x, int y);
  void GrowTo(int x, int y);
  TPoint MakeGlobal(TPoint local) const;
  TPoint MakeLocal(TPoint global) const;
  bool MouseInView(TPoint globalMouse) const;
  bool ContainsMouse(const TEvent& event) const;
  // Lets the user move (or resize) the view with the mouse or the keyboard.
  void DragView(TEvent& event, uint8_t mode, TRect limits, TPoint minSize, TPoint maxSize);

  // --- drawing ---
  virtual void Draw();
  // Asks for the screen to be brought up to date; drawing itself happens before the next wait.
  void DrawView();
  bool Exposed() const;  // visible and not wholly outside its owners
  // Writers in the view's coordinates, clipped to the view and its owners.
  void WriteBuf(int x, int y, int w, int h, const TDrawBuffer& buffer);
  void WriteLine(int x, int y, int w, int h, const TDrawBuffer& buffer);
  void WriteChar(int x, int y, char32_t ch, uint8_t colorIndex, int count);
  void WriteStr(int x, int y, std::string_view utf8, uint8_t colorIndex);
  // The same with attribute bytes instead of palette indices.
  void WriteCharAttr(int x, int y, char32_t ch, uint8_t attr, int count);
  void WriteStrAttr(int x, int y, std::string_view utf8, uint8_t attr);

  // --- palette ---
  virtual const TPalette* GetPalette() const;  // nullptr: indices pass to the owner unchanged
  // The attribute of a colour index through the palette chain.
  uint8_t MapColor(uint8_t index) const;
  // Two indices (low and high byte) to two attributes (low and high byte).
  uint16_t GetColor(uint16_t indices) const;

  // --- cursor ---
  void SetCursor(int x, int y);
  void ShowCursor();
  void HideCursor();
  void NormalCursor();
  void BlockCursor();

  // --- events ---
  virtual void HandleEvent(TEvent& event);
  void ClearEvent(TEvent& event);
  // Events come from the application's GetEvent through the owners.
  virtual void GetEvent(TEvent& event);
  virtual void PutEvent(const TEvent& event);
  bool EventAvail();
  // Waits for the next event of the mask; false when it was a mouse release (for tracking
  // loops: `do { ... } while (MouseEvent(event, evMouseMove));`).
  bool MouseEvent(TEvent& event, uint16_t mask);
  void KeyEvent(TEvent& event);

  // --- state ---
  virtual void SetState(uint16_t state, bool enable);
  bool GetState(uint16_t state) const { return (State & state) == state; }
  void Select();
  bool Focus();
  void Show();
  void Hide();
  void Enable() { SetState(sfDisabled, false); }
  void Disable() { SetState(sfDisabled, true); }
  virtual bool Valid(uint16_t command);
  virtual uint16_t GetHelpCtx() const;
  // Modal execution: a plain view has no loop of its own and returns cmCancel.
  virtual uint16_t Execute();
  virtual void EndModal(uint16_t command);
  // The innermost modal view.
  TView* TopView();
  static TView* TheTopView;          // the view ExecView runs now
  void MakeFirst();                  // to the top of the owner's z-order
  void PutInFrontOf(TView* target);  // just above target (nullptr: to the bottom)
  TView* NextView() const;           // the next in the owner's order, nullptr at the end
  TView* PrevView() const;

  // --- data transfer ---
  virtual size_t DataSize() const;
  virtual void GetData(void* record);
  virtual void SetData(const void* record);

  // --- commands ---
  static bool CommandEnabled(uint16_t command);
  static void EnableCommand(uint16_t command);
  static void DisableCommand(uint16_t command);
  static void EnableCommands(std::initializer_list<uint16_t> commands);
  static void DisableCommands(std::initializer_list<uint16_t> commands);
  static const TCommandSet& GetCommands();
  static void SetCommands(const TCommandSet& commands);
  // Set when the command set changed; the idle pass broadcasts cmCommandSetChanged.
  static bool CommandSetChanged;

 protected:
  friend class TGroup;
  // The screen rectangle drawing is clipped to, set by the owner before Draw.
  TRect drawClip_;
  TPoint drawOrigin_;  // the view's origin on the screen while drawing
  bool drawing_ = false;
  void PrepareDraw();  // computes drawClip_ from the owners (for a Draw outside the group's pass)
};

// Sends an event to a view at once; returns InfoPtr of the event when the view handled it
// (cleared it), nullptr otherwise.
void* Message(TView* receiver, uint16_t what, uint16_t command, void* infoPtr);
