/*
 * Keeps every window in creation order, runs its creation and destruction handlers inside guarded,
 * and holds a stack of loop quit callbacks. Errors reach show_error, which prefers the services'
 * error box.
 */
#include "platform/application.h"

#include <exception>
#include <new>

#include "platform/error.h"
#include "platform/services.h"

namespace platform {

// bad_alloc is caught before std::exception, its base. An unknown throw shows empty text, which
// error_box_text leaves empty.
void guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::bad_alloc&) {
    // The library's own text is English and says nothing to a player.
    app().show_error("Недостаточно памяти");
  } catch (const std::exception& e) {
    app().show_error(e.what());
  } catch (...) {
    app().show_error("");
  }
}

std::string error_box_text(const std::string& message) {
  // Unsigned, so a trailing UTF-8 byte counts as above '.'. "Ошибка" gains a full stop; "Готово!"
  // ends in '!', below '.', and stays.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

Application& app() {
  static Application instance;
  return instance;
}

void Application::adopt(std::unique_ptr<Form> form, std::function<void()> clear_slot) {
  Form* raw = form.get();
  // Stored before FormCreate, so the first window is main_form while its handler runs.
  forms_.push_back({std::move(form), std::move(clear_slot)});
  guarded([raw] { raw->FormCreate(); });
}

std::vector<Form*> Application::forms() const {
  std::vector<Form*> out;
  for (const auto& owned : forms_) out.push_back(owned.form.get());
  return out;
}

void Application::destroy_forms() {
  // Every destruction handler runs before any window is freed, so handlers can still reach other
  // windows.
  for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
    Form* form = it->form.get();
    guarded([form] { form->FormDestroy(); });
  }
  while (!forms_.empty()) {
    // The global slot is emptied before its window is freed.
    forms_.back().clear_slot();
    forms_.pop_back();
  }
  loop_quits_.clear();
  terminated_ = false;
}

void Application::enter_loop(const std::function<void()>& quit) { loop_quits_.push_back(quit); }

void Application::leave_loop() {
  if (!loop_quits_.empty()) loop_quits_.pop_back();
}

void Application::show_error(const std::string& message) {
  const std::string text = error_box_text(message);
  if (services().error_box) {
    services().error_box(text);
    return;
  }
  show_error_box(title_, text);
}

}  // namespace platform
