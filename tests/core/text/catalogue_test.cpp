#include "text/catalogue.h"

#include <gtest/gtest.h>

#include "drill/exercice.h"

TEST(Catalogue, FrenchStaysAsItIs) {
    EXPECT_EQ(Traduire("Sélection invalide", Langue::Francais), "Sélection invalide");
    EXPECT_EQ(Traduire("n'importe quoi", Langue::Anglais), "n'importe quoi");
    EXPECT_EQ(Traduire("", Langue::Anglais), "");
}

TEST(Catalogue, TranslatesWholeMessagesAndTheirVaryingParts) {
    struct Cas {
        std::string francais;
        std::string anglais;
    };
    const std::vector<Cas> cas{
        {"Sélection invalide", "Invalid selection"},
        {"Vous devez choisir un auxiliaire!", "You must choose an auxiliary!"},
        {"Le verbe chanter n'est pas pronominal. Utilisez le pronom \"se\", s'il vous plaît.",
         "The verb chanter is not pronominal. Please use the pronoun \"se\"."},
        {"Faux! La conjugaison correcte est: que j'aie été aimé",
         "Wrong! The correct conjugation is: que j'aie été aimé"},
        // The place named inside the message is translated too.
        {"Aucun mode n'est choisi pour l'exercice. Choisissez au moins un mode " +
             std::string(LieuSelection) + ".",
         "No mood is chosen for the exercise. Choose at least one mood in the Conjugation menu, "
         "\"Exercises \"-er verbs\"\"."},
        {"Le verbe \"aller\" manque dans la liste des verbes (verbesER.txt): l'exercice ne peut "
         "pas le proposer. Choisissez d'autres verbes avec --verbes.",
         "The verb \"aller\" is missing from the list of verbs (verbesER.txt): the exercise cannot "
         "ask it. Choose other verbs avec --verbes."},
        // The diagnosis of a wrong answer: the rule in English, the form in French.
        {"Au présent de l'indicatif, prendre se termine au singulier par -ds, -ds, -d : il "
         "prend.",
         "In the present indicative, prendre ends in -ds, -ds, -d in the singular: il prend."},
        {"Comme les autres verbes du 2e groupe, finir prend ici -iss- entre le radical et la "
         "terminaison : nous finissons.",
         "Like the other verbs of the 2nd group, finir takes -iss- here between the stem and the "
         "ending: nous finissons."},
        {"Le radical de ce verbe change : voir au futur simple, 1ère personne du singulier, se "
         "forme sur verr- : je verrai.",
         "The stem of this verb changes: voir in the simple future, 1st person singular, is "
         "built on verr-: je verrai."},
        {"faire au présent de l'indicatif, 2e personne du pluriel, a une forme irrégulière : vous "
         "faites.",
         "faire in the present indicative, 2nd person plural, has an irregular form: vous "
         "faites."},
        {"Le passé simple de venir est en -ins : il vint.",
         "The simple past of venir is in -ins: il vint."},
        {"Le participe passé de prendre est pris : il a pris.",
         "The past participle of prendre is pris: il a pris."},
        {"La réponse se prononce comme la forme attendue, mais à l'écrit -ent, muet, marque ici la "
         "3e personne du pluriel : ils mangent.",
         "The answer sounds like the expected form, but in writing -ent, silent, marks here the "
         "3rd person plural: ils mangent."},
        {"La réponse se prononce comme la forme attendue, mais à l'écrit -es, muet, marque ici "
         "l'accord du participe passé au féminin pluriel : elles sont allées.",
         "The answer sounds like the expected form, but in writing -es, silent, marks here the "
         "agreement of the past participle in the feminine plural: elles sont allées."},
        {"La réponse se prononce comme la forme attendue, mais à l'écrit -é marque ici le "
         "participe passé : j'ai aimé.",
         "The answer sounds like the expected form, but in writing -é marks here the past "
         "participle: j'ai aimé."},
        {"La réponse se prononce comme la forme attendue, mais ne s'écrit pas de la même façon : "
         "j'aime.",
         "The answer sounds like the expected form, but is not spelt the same way: j'aime."},
        {"Avec être, le participe passé d'arriver s'accorde avec le sujet : elles sont arrivées.",
         "With être, the past participle of arriver agrees with the subject: elles sont "
         "arrivées."},
        {"se laver se conjugue avec être aux temps composés, comme tous les verbes pronominaux : "
         "je me suis lavé.",
         "se laver takes être in the compound tenses, like every pronominal verb: je me suis "
         "lavé."},
        {"Attention aux accents de se lever : tu te lèves.",
         "Mind the accents of se lever: tu te lèves."},
        {"La question demande la forme négative : je n'aime pas.",
         "The question asks for the negative form: je n'aime pas."},
        {"La terminaison ne convient pas : aimer au présent de l'indicatif, 1ère personne du "
         "singulier, donne j'aime.",
         "The ending does not fit: aimer in the present indicative, 1st person singular, gives "
         "j'aime."},
        {"Cette terminaison est celle d'une autre forme : chanter à l'imparfait du subjonctif, 3e "
         "personne du pluriel, donne qu'ils chantassent.",
         "This ending belongs to another form: chanter in the imperfect subjunctive, 3rd person "
         "plural, gives qu'ils chantassent."},
        {"La terminaison ne convient pas : chanter au participe présent donne chantant.",
         "The ending does not fit: chanter in the present participle gives chantant."},
        {"C'est le passé simple ; chanter à l'imparfait, 3e personne du singulier, donne il "
         "chantait.",
         "That is the simple past; chanter in the imperfect, 3rd person singular, gives il "
         "chantait."},
        {"C'est le subjonctif passé ; aimer au plus-que-parfait du subjonctif, 3e personne du "
         "singulier, donne qu'il eût aimé.",
         "That is the past subjunctive; aimer in the pluperfect subjunctive, 3rd person "
         "singular, gives qu'il eût aimé."},
        {"jeter ne double le t que devant un e muet : nous jetons.",
         "jeter doubles the t only before a mute e: nous jetons."},
        {"geler change le e en è devant une syllabe muette, sans doubler le l : il gèle.",
         "geler changes the e to è before a mute syllable, without doubling the l: il gèle."},
        {"En orthographe de 1990, ficeler change le e en è devant une syllabe muette, sans "
         "doubler le l : il ficèle.",
         "In the 1990 spelling, ficeler changes the e to è before a mute syllable, without "
         "doubling the l: il ficèle."},
        {"En orthographe traditionnelle, ficeler double le l devant un e muet : il ficelle.",
         "In the traditional spelling, ficeler doubles the l before a mute e: il ficelle."},
        {"dépecer ne prend une cédille sous le c que devant a et o : nous dépecions.",
         "dépecer takes a cedilla under the c only before a and o: nous dépecions."},
        {"À l'impératif négatif, le pronom se place devant le verbe : ne te lève pas.",
         "In the negative imperative, the pronoun comes before the verb: ne te lève pas."},
        {"Score : 3 / 4 (75%)", "Score: 3 / 4 (75%)"},
        {"Rien à revoir pour l'instant.", "Nothing to review for now."},
        {"Impossible d'ouvrir le fichier \"/tmp/a b.txt\".",
         "Cannot open the file \"/tmp/a b.txt\"."},
        {"Le profil « Léa » existe déjà.", "The profile \"Léa\" already exists."},
        {"La base des progrès « /tmp/p.sqlite » ne peut pas être lue : accès refusé.",
         "The progress database \"/tmp/p.sqlite\" cannot be read: access denied."},
        {"La base des progrès « /tmp/p.sqlite » ne peut pas être écrite : disk I/O error.",
         "The progress database \"/tmp/p.sqlite\" cannot be written: disk I/O error."},
        {"--profil : Le nom du profil ne peut pas contenir de caractère de contrôle (U+001B).",
         "--profil: The profile's name cannot hold a control character (U+001B)."},
        {"Le fichier « /h/p.sqlite » est un lien vers « /x », qui n'existe pas : les progrès ne "
         "peuvent pas y être enregistrés.",
         "The file \"/h/p.sqlite\" is a link to \"/x\", which does not exist: progress cannot "
         "be recorded in it."},
        {"La réponse n'a pas pu être enregistrée dans « /h/p.sqlite » : l'horloge du système "
         "donne une date hors des années 1970 à 9999, qui ne peut pas être celle de la réponse.",
         "The answer could not be recorded in \"/h/p.sqlite\": the system clock gives a date "
         "outside the years 1970 to 9999, which cannot be the answer's."},
    };
    for (const Cas& c : cas) EXPECT_EQ(Traduire(c.francais, Langue::Anglais), c.anglais);
}

TEST(Catalogue, AMessageOfAnotherShapeIsNotTaken) {
    // The start fits an entry, the end does not.
    const std::string texte = "Vous devez choisir un auxiliaire! Et encore.";
    EXPECT_EQ(Traduire(texte, Langue::Anglais), texte);
    const std::string autre = "Le verbe chanter est beau.";
    EXPECT_EQ(Traduire(autre, Langue::Anglais), autre);
}
