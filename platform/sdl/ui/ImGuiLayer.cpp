/*
 * Runs one ImGui context from creation to teardown, turning SDL events and the widgets submitted
 * during a frame into OpenGL draws. init starts the two backends and bakes the atlas, and shutdown
 * undoes whatever part of that was reached, so it also serves as the failure path. beginFrame and
 * endFrame bracket the drawing, with inFrame_ recording whether a frame is still open. Public
 * calls here make this object's context current before touching ImGui and do nothing when there is
 * none.
 */
#include "platform/sdl/ui/ImGuiLayer.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "engine/log/Log.h"

namespace zq {
namespace {

// The inspector's look: dark, slightly rounded, readable over any scene.
void applyStyle() {
  ImGuiStyle& s = ImGui::GetStyle();
  ImGui::StyleColorsDark(&s);
  s.WindowRounding = 8.0f;
  s.ChildRounding = 6.0f;
  s.FrameRounding = 5.0f;
  s.GrabRounding = 5.0f;
  s.PopupRounding = 6.0f;
  s.ScrollbarRounding = 6.0f;
  s.WindowPadding = ImVec2(10, 10);
  s.FramePadding = ImVec2(6, 4);
  s.ItemSpacing = ImVec2(8, 5);
  s.WindowBorderSize = 0.0f;
  ImVec4* c = s.Colors;
  c[ImGuiCol_WindowBg] = ImVec4(0.09f, 0.10f, 0.13f, 1.0f);
  c[ImGuiCol_TitleBg] = c[ImGuiCol_TitleBgCollapsed] = ImVec4(0.13f, 0.15f, 0.20f, 1.0f);
  c[ImGuiCol_TitleBgActive] = ImVec4(0.16f, 0.30f, 0.56f, 1.0f);
  c[ImGuiCol_Header] = ImVec4(0.20f, 0.36f, 0.64f, 0.55f);
  c[ImGuiCol_HeaderHovered] = ImVec4(0.24f, 0.44f, 0.78f, 0.80f);
  c[ImGuiCol_HeaderActive] = ImVec4(0.26f, 0.50f, 0.90f, 1.0f);
  c[ImGuiCol_FrameBg] = ImVec4(0.16f, 0.18f, 0.23f, 1.0f);
}

bool isPointerEvent(Uint32 type) {
  return type == SDL_MOUSEMOTION || type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP ||
         type == SDL_MOUSEWHEEL;
}

bool isKeyEvent(Uint32 type) { return type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT; }

}  // namespace

ImGuiLayer::ImGuiLayer() = default;

ImGuiLayer::~ImGuiLayer() { shutdown(); }

bool ImGuiLayer::init(SDL_Window* window, void* glContext, const UiAtlasSettings& settings) {
  shutdown();
  if (!window || !glContext) {
    Log::warning("ui: no window or GL context; the UI is not drawn");
    return false;
  }
  IMGUI_CHECKVERSION();
  context_ = ImGui::CreateContext();
  ImGui::SetCurrentContext(context_);
  ImGuiIO& io = ImGui::GetIO();
  io.IniFilename = nullptr;  // the inspector writes nothing to disk
  io.LogFilename = nullptr;
  // The game owns the cursor; the inspector shows it only while open (beginFrame).
  io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
  applyStyle();
  // If the SDL backend fails, the OpenGL one is never tried; shutdown copes with either half being
  // absent.
  if (!ImGui_ImplSDL2_InitForOpenGL(window, glContext) || !ImGui_ImplOpenGL3_Init("#version 330 core")) {
    Log::error("ui: the ImGui backends did not start; the UI is not drawn");
    shutdown();
    return false;
  }
  int windowWidth = 0;
  int drawableWidth = 0;
  int h = 0;
  SDL_GetWindowSize(window, &windowWidth, &h);
  SDL_GL_GetDrawableSize(window, &drawableWidth, &h);
  // The ratio is physical pixels per window unit: a drawable 2560 wide behind a 1280 window gives
  // 2. A window of zero width falls back to 1 instead of dividing by zero.
  atlas_.build(settings, windowWidth > 0 ? static_cast<float>(drawableWidth) / static_cast<float>(windowWidth) : 1.0f);
  return true;
}

void ImGuiLayer::shutdown() {
  if (!context_) return;
  ImGui::SetCurrentContext(context_);
  if (inFrame_) ImGui::EndFrame();
  inFrame_ = false;
  atlas_.releaseTextures();
  // A backend's pointer is set by its own init, so a null one means it never started. Both must go
  // before DestroyContext, because their data hangs off this context's IO.
  if (ImGui::GetIO().BackendRendererUserData) ImGui_ImplOpenGL3_Shutdown();
  if (ImGui::GetIO().BackendPlatformUserData) ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext(context_);
  context_ = nullptr;
}

bool ImGuiLayer::processEvent(const SDL_Event& event) {
  if (!context_) return false;
  ImGui::SetCurrentContext(context_);
  // Press and release are both swallowed, so the game never sees half a keystroke. Repeats are
  // ignored, or holding the key would make the overlay flicker.
  if ((event.type == SDL_KEYDOWN || event.type == SDL_KEYUP) && event.key.keysym.sym == SDLK_F1) {
    if (event.type == SDL_KEYDOWN && !event.key.repeat) overlay_.toggle();
    return true;
  }
  // ImGui is fed even while the overlay is hidden, which keeps its mouse and key state current for
  // when it opens.
  ImGui_ImplSDL2_ProcessEvent(&event);
  if (!overlay_.visible()) return false;
  const ImGuiIO& io = ImGui::GetIO();
  if (isPointerEvent(event.type)) return io.WantCaptureMouse;
  if (isKeyEvent(event.type)) return io.WantCaptureKeyboard || io.WantTextInput;
  return false;
}

void ImGuiLayer::beginFrame() {
  if (!context_) return;
  ImGui::SetCurrentContext(context_);
  // A frame that was begun but never ended is closed and its widgets are dropped undrawn.
  if (inFrame_) ImGui::EndFrame();
  ImGuiIO& io = ImGui::GetIO();
  if (overlay_.visible()) {
    io.ConfigFlags &= ~ImGuiConfigFlags_NoMouseCursorChange;
  } else {
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
  }
  ImGui_ImplOpenGL3_NewFrame();
  ImGui_ImplSDL2_NewFrame();
  ImGui::NewFrame();
  inFrame_ = true;
}

void ImGuiLayer::endFrame() {
  if (!context_ || !inFrame_) return;
  ImGui::SetCurrentContext(context_);
  ImGui::Render();
  inFrame_ = false;
  ImDrawData* data = ImGui::GetDrawData();
  drawCalls_ = 0;
  for (int i = 0; data && i < data->CmdListsCount; ++i) {
    // User callbacks and empty commands add nothing to the count.
    for (const ImDrawCmd& cmd : data->CmdLists[i]->CmdBuffer) drawCalls_ += cmd.UserCallback == nullptr && cmd.ElemCount > 0;
  }
  ImGui_ImplOpenGL3_RenderDrawData(data);
}

}  // namespace zq
