// A temporary folder of a test's own, removed at the end; the progress database goes in it. The
// core tests open the database by this path, never through XDG_DATA_HOME or HOME.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>

class DossierTemporaire {
  public:
    DossierTemporaire() {
        static std::atomic<int> compteur = 0;
        chemin_ = std::filesystem::temp_directory_path() /
                  ("conjer_progres_test_" + std::to_string(::getpid()) + "_" +
                   std::to_string(++compteur));
        std::filesystem::remove_all(chemin_);
        std::filesystem::create_directories(chemin_);
    }
    ~DossierTemporaire() {
        std::error_code e;
        std::filesystem::remove_all(chemin_, e);
    }
    DossierTemporaire(const DossierTemporaire&) = delete;
    DossierTemporaire& operator=(const DossierTemporaire&) = delete;

    const std::filesystem::path& Chemin() const { return chemin_; }
    std::filesystem::path Base() const { return chemin_ / "conjer" / "progres.sqlite"; }

  private:
    std::filesystem::path chemin_;
};
