// The application's error report: the one place where errors escaping an event handler are
// caught. The user sees a box "Erreur" with the error's text, the rest of the handler is skipped
// and the program goes on. Qt is not exception-safe, so no exception may cross its event loop:
// every window connects its handlers through connecterProtege (or wraps a functor in Protege).
//
//   connecterProtege(ui->btQuestion, &QPushButton::clicked, this, &TfConjER::btQuestionClick);
//   connect(ui->edVerbe, &QLineEdit::textChanged, this,
//           Protege([this](const QString& s) { edVerbeChange(s); }));
//
// The handler may take the signal's arguments or fewer (as with a plain Qt connection).
// Errors meant for the user are thrown as std::exception whose what() is the French text.
#pragma once

#include <QObject>
#include <concepts>
#include <exception>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <utility>

// Caption of the box that reports an error.
inline constexpr const char* TitreErreur = "Erreur";

// Shows the error report for this exception.
void RapporterErreur(std::exception_ptr erreur) noexcept;

// Runs the action; an exception escaping it is reported and goes no further.
template <typename Action>
void ExecuterProtege(Action&& action) noexcept {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        RapporterErreur(std::current_exception());
    }
}

// Wraps a functor so that errors escaping it are reported; for QObject::connect.
template <typename Func>
auto Protege(Func f) {
    return [f = std::move(f)](auto&&... args) requires std::invocable<Func&, decltype(args)...> {
        ExecuterProtege([&] { f(std::forward<decltype(args)>(args)...); });
    };
}

// Connects a signal to a handler of the receiver, with errors reported.
template <typename Sender, typename Signal, typename Receiver, typename Handler>
QMetaObject::Connection connecterProtege(const Sender* emetteur, Signal signal, Receiver* recepteur,
                                         Handler gestionnaire) {
    auto appel = [ recepteur, gestionnaire ](
        auto&&... args) requires std::invocable<Handler, Receiver*, decltype(args)...> {
        ExecuterProtege(
            [&] { std::invoke(gestionnaire, recepteur, std::forward<decltype(args)>(args)...); });
    };
    return QObject::connect(emetteur, signal, recepteur, std::move(appel));
}

// Connects the same signal of several senders, each to its own handler without arguments.
template <typename Sender, typename Signal, typename Receiver>
void connecterProteges(Signal signal, Receiver* recepteur,
                       std::initializer_list<std::pair<Sender*, void (Receiver::*)()>> liens) {
    for (const auto& [emetteur, gestionnaire] : liens)
        connecterProtege(emetteur, signal, recepteur, gestionnaire);
}

// Raised when a data file the user asked for cannot be read; its text names the file.
class ErreurFichier : public std::runtime_error {
  public:
    explicit ErreurFichier(const std::string& chemin);
};
