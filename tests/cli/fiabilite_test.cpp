// conjer-cli on hostile targets and inputs: closed outputs, pipes nobody reads, folders, one file
// named twice, long names, files it may not change, signals, typed bytes that drive a terminal;
// and a soak of concurrent and killed writers of one pair.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "executer.h"

namespace fs = std::filesystem;

namespace {

bool EstRoot() { return ::geteuid() == 0; }

// A folder of the test's own, which the ordinary user may use too.
struct Dossier {
    fs::path chemin;
    Dossier() {
        std::string modele = (fs::temp_directory_path() / "conjer-fiabilite-XXXXXX").string();
        if (::mkdtemp(modele.data()) == nullptr) throw std::runtime_error("mkdtemp");
        chemin = modele;
        fs::create_directory(chemin / "maison");
    }
    ~Dossier() {
        std::error_code e;
        fs::remove_all(chemin, e);
    }
};

struct Resultat {
    std::string sortie;
    int statut = -1;
};

// Runs a shell script in `dossier`/travail, with $CLI, $DATA, $OUT (the unprivileged user's
// prefix: setpriv as root, nothing otherwise), HOME and XDG_DATA_HOME in the folder.
Resultat Shell(const fs::path& dossier, const std::string& script) {
    const std::string env = "cd '" + dossier.string() + "/travail' && HOME='" + dossier.string() +
                            "/maison' XDG_DATA_HOME='" + dossier.string() +
                            "/maison' CLI='" CONJER_CLI "' DATA='" CONJER_DATA_DIR "' OUT='" +
                            std::string(EstRoot() ? "setpriv --reuid=65534 --regid=65534 "
                                                    "--clear-groups"
                                                  : "") +
                            "' timeout 60 sh -c '" + script + "' 2>&1 </dev/null";
    Resultat r;
    FILE* tube = ::popen(env.c_str(), "r");
    if (tube == nullptr) return r;
    std::array<char, 65536> tampon;
    for (std::size_t n; (n = std::fread(tampon.data(), 1, tampon.size(), tube)) > 0;)
        r.sortie.append(tampon.data(), n);
    const int brut = ::pclose(tube);
    r.statut = WIFEXITED(brut) ? WEXITSTATUS(brut) : -1;
    return r;
}

struct CasFiabilite {
    std::string nom;
    std::string preparer{};  // shell, in the working folder
    std::string commande{};  // shell; its output (standard error included) is checked
    int statut = 0;
    std::string message{};  // found in the output
    std::string apres{};    // shell run afterwards: must print "ok"
    std::string restes{};   // `ls -A` of the working folder afterwards
    bool rootSeulement = false;
};

void PrintTo(const CasFiabilite& cas, std::ostream* os) { *os << cas.nom; }

const std::string Ex = "\"$CLI\" exercices 3 --data \"$DATA\" ";
const std::string Nom250(250, 'n');

const CasFiabilite Cas[] = {
    {.nom = "reponses_dans_un_dossier_rien_ecrit",
     .preparer = "echo ancien > q; mkdir r",
     .commande = Ex + "--questions q --reponses r",
     .statut = 1,
     .message = "Impossible de créer le fichier \"r\" : c'est un dossier.",
     .apres = "[ \"$(cat q)\" = ancien ] && echo ok",
     .restes = "q\nr\n"},
    {.nom = "reponses_sans_nom_rien_ecrit",
     .preparer = "echo ancien > q",
     .commande = Ex + "--questions q --reponses \"\"",
     .statut = 1,
     .message = "Impossible de créer le fichier \"\" : nom de fichier invalide.",
     .apres = "[ \"$(cat q)\" = ancien ] && echo ok",
     .restes = "q\n"},
    {.nom = "meme_nouveau_fichier_par_point",
     .commande = Ex + "--questions new --reponses ./new",
     .statut = 1,
     .message = "ne peuvent pas aller dans un seul fichier"},
    {.nom = "meme_nouveau_fichier_par_chemin_absolu",
     .commande = Ex + "--questions new --reponses \"$PWD/new\"",
     .statut = 1,
     .message = "ne peuvent pas aller dans un seul fichier"},
    {.nom = "meme_nouveau_fichier_par_detour",
     .preparer = "mkdir sous",
     .commande = Ex + "--questions new --reponses sous/../new",
     .statut = 1,
     .message = "ne peuvent pas aller dans un seul fichier",
     .restes = "sous\n"},
    {.nom = "sortie_standard_fermee",
     .commande = Ex + "--questions - --reponses r >&-",
     .statut = 1,
     .message = "impossible d'écrire la sortie standard : sortie fermée"},
    {.nom = "tube_sans_lecteur",
     .preparer = "mkfifo t",
     .commande = Ex + "--questions t --reponses r",
     .statut = 1,
     .message = "Impossible de créer le fichier \"t\" : aucun programme ne lit ce tube.",
     .restes = "t\n"},
    {.nom = "nom_de_250_octets",
     .commande = Ex + "--questions " + Nom250 + " --reponses r",
     .apres = "[ $(wc -l < " + Nom250 + ") = 3 ] && echo ok",
     .restes = Nom250 + "\nr\n"},
    {.nom = "lien_dur_garde",
     .preparer = "echo ancien > q; ln q q2",
     .commande = Ex + "--questions q --reponses r",
     .apres = "cmp -s q q2 && [ $(stat -c %h q) = 2 ] && echo ok",
     .restes = "q\nq2\nr\n"},
    {.nom = "fichier_en_lecture_seule_refuse_a_l_utilisateur",
     .preparer = "echo ancien > q; chmod 444 q; chown -R 65534:65534 . 2>/dev/null; true",
     .commande = "$OUT " + Ex + "--questions q --reponses r",
     .statut = 1,
     .message = "Impossible de créer le fichier \"q\" : permission refusée.",
     .apres = "[ \"$(cat q)\" = ancien ] && [ $(stat -c %a q) = 444 ] && echo ok",
     .restes = "q\n"},
    {.nom = "fichier_d_un_autre_garde_son_proprietaire",
     .preparer = "echo ancien > q; chmod 666 q; chown 65534:65534 .",
     .commande = "$OUT " + Ex + "--questions q --reponses r",
     .apres = "[ $(stat -c %u:%a q) = 0:666 ] && [ $(wc -l < q) = 3 ] && echo ok",
     .restes = "q\nr\n",
     .rootSeulement = true},
    {.nom = "interrompu_par_sigterm_sans_reste",
     .commande = "\"$CLI\" exercices 1000000 --data \"$DATA\" --questions q --reponses r & "
                 "sleep 0.3; kill -TERM $!; wait $!; echo statut=$?",
     .statut = 0,
     .message = "statut=143"},
    {.nom = "interrompu_par_sighup_sans_reste",
     .commande = "\"$CLI\" exercices 1000000 --data \"$DATA\" --questions q --reponses r & "
                 "sleep 0.3; kill -HUP $!; wait $!; echo statut=$?",
     .statut = 0,
     .message = "statut=129"},
    {.nom = "restes_d_un_ecrivain_tue_enleves_a_l_ecriture_suivante",
     .preparer = "\"$CLI\" exercices 1000000 --data \"$DATA\" --questions q --reponses r & "
                 "sleep 0.3; kill -KILL $!; wait $!; true",
     .commande = Ex + "--questions q --reponses r",
     .restes = "q\nr\n"},
    {.nom = "verbe_trop_long_refuse",
     .commande = "\"$CLI\" formes --data \"$DATA\" " + std::string(120, 'a') + "er",
     .statut = 2,
     .message = "Ce texte est trop long pour un verbe (100 caractères au plus)."},
    {.nom = "ligne_geante_de_l_entree_refusee_sans_la_garder",
     .commande = "head -c 3000000 /dev/zero | tr \"\\\\0\" a | \"$CLI\" formes --data \"$DATA\" - "
                 "| wc -c",
     .statut = 0,
     .message = "ligne refusée : plus longue que tout verbe (100 caractères au plus)\n0\n"},
    {.nom = "octets_de_commande_du_terminal_echappes",
     .commande =
         "\"$CLI\" formes --data \"$DATA\" \"$(printf \"x\\\\033]0;titre\\\\007y\\\\377\")\" "
         "2>&1 | od -c | grep -c 033; true",
     .message = "0\n"},
    {.nom = "nom_de_fichier_echappe",
     .commande = Ex + "--questions \"$(printf \"d\\\\033[2J/q\")\" --reponses r",
     .statut = 1,
     .message = "\"d\\x1B[2J/q\" : dossier ou fichier inexistant."},
    // 600,000 answers take about 36 MB: held in memory, they would pass the 32 MB allowed.
    {.nom = "reponses_sur_la_sortie_standard_sans_les_garder_en_memoire",
     .commande = "prlimit --data=33554432 \"$CLI\" exercices 600000 --data \"$DATA\" --questions - "
                 "--reponses - | wc -l",
     .message = "1200000\n"},
    {.nom = "avoir_coupe_court_nomme_la_cle_manquante",
     .preparer = "cp -r \"$DATA\" d; head -n 12 d/avoir.txt > x; mv x d/avoir.txt",
     .commande = "\"$CLI\" formes --data d --temps composés aimer | wc -c",
     .message = "conjer-cli: erreur : le fichier « avoir.txt » n'a pas de valeur pour la clé « "
                "P22 » de la section « [impératif_présent] » : la forme ne peut pas être "
                "donnée\n0\n",
     .restes = "d\n"},
    {.nom = "modele_vide_nomme_la_cle_manquante",
     .preparer = "cp -r \"$DATA\" d; : > d/aimer.txt",
     .commande = "\"$CLI\" formes --data d chanter; echo statut=$?",
     .message = "conjer-cli: erreur : le fichier « aimer.txt » n'a pas de valeur pour la clé « P00 "
                "» de la section « [infinitif_présent] » : la forme ne peut pas être "
                "donnée\nstatut=1\n",
     .restes = "d\n"},
    {.nom = "modele_absent_exercice_rien_ecrit",
     .preparer = "cp -r \"$DATA\" d; rm d/aimer.txt",
     .commande = "\"$CLI\" exercices 5 --data d --type er_all --questions q --reponses r",
     .statut = 1,
     .message = "impossible de lire le fichier de données « aimer.txt »",
     .restes = "d\n"},
    {.nom = "liste_h_aspire_vide_avertie",
     .preparer = "cp -r \"$DATA\" d; : > d/verbesHAspires.txt",
     .commande = "\"$CLI\" formes --data d --temps simples hurler | grep -c \"j.hurle\"",
     .message = "Le fichier \"verbesHAspires.txt\" est vide dans le dossier \"d\"",
     .restes = "d\n"},
};

class Fiabilite : public ::testing::TestWithParam<CasFiabilite> {};

TEST_P(Fiabilite, StatusMessageAndWhatIsLeft) {
    const CasFiabilite& cas = GetParam();
    if (cas.rootSeulement && !EstRoot()) GTEST_SKIP() << "donner un fichier à root demande root";
#ifdef __SANITIZE_ADDRESS__
    // AddressSanitizer reserves far more than a small data limit allows.
    if (cas.commande.find("prlimit") != std::string::npos)
        GTEST_SKIP() << "une limite de mémoire ne se mesure pas sous AddressSanitizer";
#endif
    Dossier d;
    fs::create_directory(d.chemin / "travail");
    if (!cas.preparer.empty()) Shell(d.chemin, cas.preparer);
    const Resultat r = Shell(d.chemin, cas.commande);
    EXPECT_EQ(r.statut, cas.statut) << r.sortie;
    EXPECT_NE(r.sortie.find(cas.message), std::string::npos) << r.sortie;
    if (!cas.apres.empty()) {
        EXPECT_EQ(Shell(d.chemin, cas.apres).sortie, "ok\n");
    }
    EXPECT_EQ(Shell(d.chemin, "ls -A").sortie, cas.restes);
}

INSTANTIATE_TEST_SUITE_P(Cli, Fiabilite, ::testing::ValuesIn(Cas),
                         [](const auto& info) { return info.param.nom; });

// Whether each answer follows its own question, line for line.
bool PaireCoherente(const std::string& questions, const std::string& reponses) {
    const auto q = Lignes(questions), r = Lignes(reponses);
    if (q.empty() || q.size() != r.size()) return false;
    for (std::size_t k = 0; k < q.size(); ++k) {
        std::string question = q[k];
        if (!question.empty() && question.back() == '\r') question.pop_back();
        if (!r[k].starts_with(question + ": ")) return false;
    }
    return true;
}

// Rounds of writers of one pair, started together with different seeds, some of them killed at
// a random moment: the pair is never left mixed without the record that lets the next writer
// finish it, and after a last writer nothing but the pair is left.
TEST(FiabiliteEndurance, ConcurrentAndKilledWritersNeverLeaveAMixedPair) {
    Dossier d;
    fs::create_directory(d.chemin / "travail");
    std::mt19937 alea(20261215);
    const std::string ecrivain =
        "\"$CLI\" exercices 20000 --data \"$DATA\" --questions q "
        "--reponses r 2>/dev/null & ";
    for (int tour = 0; tour < 8; ++tour) {
        std::string script;
        for (int k = 0; k < 4; ++k)
            script += ecrivain.substr(0, ecrivain.size() - 2) + " --graine " +
                      std::to_string(tour * 4 + k) + " & p" + std::to_string(k) + "=$!; ";
        script += "sleep 0." + std::to_string(alea() % 4) + std::to_string(alea() % 10) + "; ";
        for (int k = 0; k < 4; ++k)
            if (alea() % 2) script += "kill -KILL $p" + std::to_string(k) + " 2>/dev/null; ";
        script += "wait; ls -A";
        const std::string restes = Shell(d.chemin, script).sortie;
        SCOPED_TRACE("tour " + std::to_string(tour) + " : " + restes);
        const bool journal = restes.find("-paire") != std::string::npos;
        if (!journal && fs::exists(d.chemin / "travail" / "q")) {
            EXPECT_TRUE(PaireCoherente(LireFichier(d.chemin / "travail" / "q"),
                                       LireFichier(d.chemin / "travail" / "r")));
        }
    }
    const Resultat fin = Shell(d.chemin,
                               "\"$CLI\" exercices 50 --data \"$DATA\" --questions q "
                               "--reponses r && ls -A");
    EXPECT_EQ(fin.sortie, "q\nr\n");
    EXPECT_TRUE(PaireCoherente(LireFichier(d.chemin / "travail" / "q"),
                               LireFichier(d.chemin / "travail" / "r")));
}

}  // namespace
