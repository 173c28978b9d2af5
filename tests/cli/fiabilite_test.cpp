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
// prefix: setpriv as root, nothing otherwise), HOME and XDG_DATA_HOME in the folder. $CLI and
// $DATA are reachable by the unprivileged user wherever the checkout lies.
Resultat Shell(const fs::path& dossier, const std::string& script) {
    const std::string env = "cd '" + dossier.string() + "/travail' && HOME='" + dossier.string() +
                            "/maison' XDG_DATA_HOME='" + dossier.string() + "/maison' CLI='" +
                            ProgrammeAccessible() + "' DATA='" + DonneesAccessibles() + "' OUT='" +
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
    bool pdf = false;  // needs the PDF module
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
    // Links in a sticky folder every user may write (/tmp), followed as the system protects
    // them: another user's link is refused, even when it leads nowhere yet.
    {.nom = "lien_d_un_autre_dans_un_dossier_partage_refuse",
     .preparer = "echo victime > v; mkdir -m 1777 partage; ln -s \"$PWD/v\" partage/q; "
                 "chown -h 65534:65534 partage/q",
     .commande = Ex + "--questions partage/q --reponses r",
     .statut = 1,
     .message = "Impossible de créer le fichier \"partage/q\" : permission refusée.",
     .apres = "[ \"$(cat v)\" = victime ] && echo ok",
     .restes = "partage\nv\n",
     .rootSeulement = true},
    {.nom = "lien_pendant_d_un_autre_dans_un_dossier_partage_refuse",
     .preparer = "mkdir -m 1777 partage; ln -s \"$PWD/cree\" partage/q; "
                 "chown -h 65534:65534 partage/q",
     .commande = Ex + "--questions partage/q --reponses r",
     .statut = 1,
     .message = "Impossible de créer le fichier \"partage/q\" : permission refusée.",
     .restes = "partage\n",
     .rootSeulement = true},
    {.nom = "lien_de_l_utilisateur_dans_un_dossier_partage_suivi",
     .preparer = "echo ancien > v; mkdir -m 1777 partage; ln -s \"$PWD/v\" partage/q",
     .commande = Ex + "--questions partage/q --reponses r",
     .apres = "[ $(wc -l < v) = 3 ] && [ -L partage/q ] && echo ok",
     .restes = "partage\nr\nv\n"},
    // Leftovers of writers that no longer run, whatever file they wrote; those of a running
    // process (1) stay.
    {.nom = "restes_d_autres_fichiers_enleves_a_l_ecriture_suivante",
     .preparer = "echo x > .autre.txt.tmp-4194301-0; echo y > .q.tmp-4194302-paire; "
                 "echo z > .vivant.tmp-1-0",
     .commande = Ex + "--questions q --reponses r",
     .restes = ".vivant.tmp-1-0\nq\nr\n"},
    // One file named twice gives one status, however its name is spelt.
    {.nom = "meme_nom_deux_fois",
     .preparer = "echo ancien > q",
     .commande = Ex + "--questions q --reponses q",
     .statut = 1,
     .message = "Les questions et les réponses ne peuvent pas aller dans le même fichier \"q\".",
     .apres = "[ \"$(cat q)\" = ancien ] && echo ok",
     .restes = "q\n"},
    {.nom = "liste_vide_nomme_sa_cause",
     .preparer = "cp -r \"$DATA\" d; : > d/verbesER.txt",
     .commande = "\"$CLI\" formes --data d aimer",
     .statut = 1,
     .message = "aucun verbe modèle (classe T) dans le fichier « verbesER.txt » du dossier « d » : "
                "les verbes réguliers ne peuvent pas être conjugués",
     .restes = "d\n"},
    {.nom = "cause_du_systeme_en_anglais",
     .preparer = ": > f",
     .commande = "LANGUAGE=en LC_ALL=en_GB.UTF-8 " + Ex + "--questions f/q --reponses r",
     .statut = 1,
     .message = "conjer-cli: Cannot create the file \"f/q\": a part of the path is not a "
                "folder.\n",
     .restes = "f\n"},
    // The PDF with its pair: the old three stay unless all three can be written.
    {.nom = "pdf_trop_grand_les_trois_anciens_gardes",
     .preparer = "for f in q r s.pdf; do echo ancien > $f; done",
     .commande = "prlimit --fsize=6000 " + Ex + "--questions q --reponses r --pdf s.pdf",
     .statut = 1,
     .message = "Impossible d\x27écrire le fichier \"s.pdf\" : fichier trop grand.",
     .apres = "[ \"$(cat q r s.pdf)\" = \"$(printf \"ancien\\nancien\\nancien\")\" ] && echo ok",
     .restes = "q\nr\ns.pdf\n",
     .pdf = true},
    {.nom = "pdf_nomme_comme_une_question_rien_ecrit",
     .preparer = "for f in q r; do echo ancien > $f; done",
     .commande = Ex + "--questions q --reponses r --pdf ./q",
     .statut = 1,
     .message = "la même commande écrit déjà ce fichier sous le nom \"q\"",
     .apres = "[ \"$(cat q r)\" = \"$(printf \"ancien\\nancien\")\" ] && echo ok",
     .restes = "q\nr\n",
     .pdf = true},
    {.nom = "pdf_sans_son_module_refuse",
     .preparer = "cp \"$CLI\" seul",
     .commande = "./seul tableau --data \"$DATA\" --pdf t.pdf aimer",
     .statut = 1,
     .message = "--pdf : le module PDF « conjer-pdf.so » est introuvable à côté de conjer-cli",
     .restes = "seul\n",
     .pdf = true},
};

// Every command that writes to a standard output closed at start fails, with one message.
const CasFiabilite SortieFermee[] = {
    {.nom = "aide", .commande = "\"$CLI\" --help >&-"},
    {.nom = "formes", .commande = "\"$CLI\" formes --data \"$DATA\" aimer >&-"},
    {.nom = "tableau", .commande = "\"$CLI\" tableau --data \"$DATA\" aimer >&-"},
    {.nom = "profils", .commande = "\"$CLI\" profils >&-"},
    {.nom = "progres", .commande = "\"$CLI\" progres >&-"},
    {.nom = "progres_csv", .commande = "\"$CLI\" progres --csv >&-"},
};

class Fiabilite : public ::testing::TestWithParam<CasFiabilite> {};

bool ModulePdf() { return fs::exists(fs::path(CONJER_CLI).parent_path() / "conjer-pdf.so"); }

void Verifier(const CasFiabilite& cas) {
    if (cas.rootSeulement && !EstRoot()) GTEST_SKIP() << "donner un fichier à root demande root";
    if (cas.pdf && !ModulePdf()) GTEST_SKIP() << "conjer-cli construit sans Qt";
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

TEST_P(Fiabilite, StatusMessageAndWhatIsLeft) { Verifier(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Cli, Fiabilite, ::testing::ValuesIn(Cas),
                         [](const auto& info) { return info.param.nom; });

class FiabiliteSortieFermee : public ::testing::TestWithParam<CasFiabilite> {};

TEST_P(FiabiliteSortieFermee, StatusOneAndOutputClosed) {
    CasFiabilite cas = GetParam();
    cas.statut = 1;
    cas.message = "conjer-cli: impossible d\x27écrire la sortie standard : sortie fermée\n";
    Verifier(cas);
}

INSTANTIATE_TEST_SUITE_P(Cli, FiabiliteSortieFermee, ::testing::ValuesIn(SortieFermee),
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

// Writers of one pair and its PDF started together with different seeds, some of them killed:
// the PDF beside the pair always comes from the same run (the seed it prints drew the pair),
// unless a record is left for the next writer to finish, and the next writer leaves the three.
TEST(FiabiliteEndurance, ThePdfAlwaysComesFromTheRunOfItsPair) {
    if (!ModulePdf()) GTEST_SKIP() << "conjer-cli construit sans Qt";
    Dossier d;
    fs::create_directory(d.chemin / "travail");
    const std::string commande = "\"$CLI\" exercices 5 --data \"$DATA\" --questions q --reponses r";
    Shell(d.chemin, "mkdir ref; for g in 0 1 2 3 4 5 6 7; do " + commande +
                        " --graine $g; mv q ref/q$g; rm r; done");
    std::mt19937 alea(20261217);
    for (int tour = 0; tour < 2; ++tour) {
        std::string script;
        for (int k = 0; k < 4; ++k)
            script += commande + " --pdf s.pdf --graine " + std::to_string(tour * 4 + k) +
                      " 2>/dev/null & p" + std::to_string(k) + "=$!; ";
        script += "sleep 0." + std::to_string(alea() % 6) + "; ";
        for (int k = 0; k < 4; ++k)
            if (alea() % 2) script += "kill -KILL $p" + std::to_string(k) + " 2>/dev/null; ";
        script += "wait; ls -A";
        const std::string restes = Shell(d.chemin, script).sortie;
        SCOPED_TRACE("tour " + std::to_string(tour) + " : " + restes);
        if (restes.find("-paire") != std::string::npos || restes.find("s.pdf") == std::string::npos)
            continue;
        const std::string graine =
            Shell(d.chemin, "for g in 0 1 2 3 4 5 6 7; do cmp -s q ref/q$g && echo $g; done")
                .sortie;
        const std::string imprimee =
            Shell(d.chemin, "pdftotext s.pdf - | grep -o \"Graine : [0-9]*\"").sortie;
        EXPECT_EQ(imprimee, "Graine : " + graine);
    }
    const Resultat fin = Shell(d.chemin, commande + " --pdf s.pdf && ls -A");
    EXPECT_EQ(fin.sortie, "q\nr\nref\ns.pdf\n");
}

}  // namespace
