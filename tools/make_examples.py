#!/usr/bin/env python3
"""Writes the example programs of examples/ in every shipped language.

Each example is written once with placeholders for the vocabulary; this script fills them in from
the language files, so the examples of all languages stay the same programs.
Run from the repository's top folder: python3 tools/make_examples.py
"""
import configparser
import pathlib

TOP = pathlib.Path(__file__).resolve().parent.parent
LANGUAGES = TOP / "resources" / "Language"

EXAMPLES = {
    "square": """// {square}
[
{FRepeat} 4 {FTimes}
{FStep}
{FStep}
{FStep}
{FRotate}
{FEnd} {SFRepeat}
]
""",
    "staircase": """// {staircase}
[
{FRepeat} 6 {FTimes}
{FStep}
{FRotate}
{FStep}
{FRotate}
{FRotate}
{FRotate}
{FEnd} {SFRepeat}
]
""",
    "spiral": """// {spiral}
{FProcedure} {P_ONE}
{FStep}
{FEnd} {SFProcedure}
{FProcedure} {P_TWO}
{FExecute} {P_ONE}
{FExecute} {P_ONE}
{FEnd} {SFProcedure}
{FProcedure} {P_THREE}
{FExecute} {P_TWO}
{FExecute} {P_ONE}
{FEnd} {SFProcedure}
{FProcedure} {P_CORNER}
{FRotate}
{FEnd} {SFProcedure}
[
{FRepeat} 8 {FTimes}
{FJump}
{FEnd} {SFRepeat}
{FRotate}
{FRepeat} 10 {FTimes}
{FJump}
{FEnd} {SFRepeat}
{FRotate}
{FRotate}
{FRotate}
{FExecute} {P_ONE}
{FExecute} {P_CORNER}
{FExecute} {P_ONE}
{FExecute} {P_CORNER}
{FExecute} {P_TWO}
{FExecute} {P_CORNER}
{FExecute} {P_TWO}
{FExecute} {P_CORNER}
{FExecute} {P_THREE}
{FExecute} {P_CORNER}
{FExecute} {P_THREE}
{FExecute} {P_CORNER}
{FExecute} {P_THREE}
{FExecute} {P_ONE}
{FExecute} {P_CORNER}
{FExecute} {P_THREE}
{FExecute} {P_ONE}
]
""",
    "walk-to-edge": """// {walk}
[
{FWhile} {NO_Cond} {Cond1}
{FStep}
{FEnd} {SFCycle}
]
""",
    "comb": """// {comb}
[
{FRepeat} 18 {FTimes}
{FRotate}
{FStep}
{FStep}
{FRotate}
{FRotate}
{FJump}
{FJump}
{FRotate}
{FIf} {NO_Cond} {Cond1} {FThen}
{FStep}
{FElse}
{FRotate}
{FEnd} {SFRepeat}
]
""",
    "recursive-walk": """// {recursive}
{FProcedure} {P_WALK}
{FIf} {NO_Cond} {Cond1} {FThen}
{FStep}
{FElse}
{FRotate}
{FIf} {NO_Cond} {Cond1} {FThen}
{FExecute} {P_WALK}
{FEnd} {SFProcedure}
[
{FExecute} {P_WALK}
]
""",
}

# The procedures' names, in the language of the folder.
NAMES = {
    "English": {"P_ONE": "ONE", "P_TWO": "TWO", "P_THREE": "THREE", "P_CORNER": "CORNER", "P_WALK": "WALK"},
    "Romana": {"P_ONE": "UNU", "P_TWO": "DOI", "P_THREE": "TREI", "P_CORNER": "COLT", "P_WALK": "MERGI"},
    "Francais": {"P_ONE": "UN", "P_TWO": "DEUX", "P_THREE": "TROIS", "P_CORNER": "COIN", "P_WALK": "MARCHE"},
    "Deutsch": {"P_ONE": "EINS", "P_TWO": "ZWEI", "P_THREE": "DREI", "P_CORNER": "ECKE", "P_WALK": "LAUFE"},
    "Espanol": {"P_ONE": "UNO", "P_TWO": "DOS", "P_THREE": "TRES", "P_CORNER": "ESQUINA", "P_WALK": "CAMINA"},
}

# One line saying what each example does, in the language of its folder.
TITLES = {
    "English": {"square": "A square of side 3", "staircase": "A staircase going down to the right",
                "spiral": "A spiral built from procedures", "walk": "Walk to the edge of the field",
                "comb": "A comb: a tooth at every point, turning at the edge",
                "recursive": "A procedure that calls itself until it reaches the edge"},
    # Without diacritics: ă, ș and ț are in no other shipped code page, and every example must
    # translate into every shipped language.
    "Romana": {"square": "Un patrat cu latura 3", "staircase": "O scara care coboara spre dreapta",
               "spiral": "O spirala facuta din proceduri", "walk": "Mergi pina la marginea terenului",
               "comb": "Un pieptene: un dinte in fiecare punct, intoarcere la margine",
               "recursive": "O procedura care se cheama singura pina ajunge la margine"},
    "Francais": {"square": "Un carre de cote 3", "staircase": "Un escalier qui descend vers la droite",
                 "spiral": "Une spirale faite de procedures", "walk": "Marcher jusqu'au bord du terrain",
                 "comb": "Un peigne : une dent a chaque point, demi-tour au bord",
                 "recursive": "Une procedure qui s'appelle elle-meme jusqu'au bord"},
    "Deutsch": {"square": "Ein Quadrat mit Seitenlaenge 3", "staircase": "Eine Treppe nach rechts unten",
                "spiral": "Eine Spirale aus Prozeduren", "walk": "Bis zum Rand des Feldes gehen",
                "comb": "Ein Kamm: ein Zahn an jedem Punkt, am Rand drehen",
                "recursive": "Eine Prozedur, die sich selbst aufruft, bis sie den Rand erreicht"},
    "Espanol": {"square": "Un cuadrado de lado 3", "staircase": "Una escalera que baja hacia la derecha",
                "spiral": "Una espiral hecha de procedimientos", "walk": "Caminar hasta el borde del campo",
                "comb": "Un peine: un diente en cada punto, girar en el borde",
                "recursive": "Un procedimiento que se llama a si mismo hasta llegar al borde"},
}


def read_language(path):
    """The Data section, and the code page the file and its programs are written in."""
    parser = configparser.ConfigParser(interpolation=None, strict=False)
    parser.optionxform = str
    parser.read_string(path.read_bytes().decode("latin-1"))
    codepage = parser.get("Encoding", "Codepage", fallback="ISO-8859-1")
    parser = configparser.ConfigParser(interpolation=None, strict=False)
    parser.optionxform = str
    parser.read_string(path.read_bytes().decode(codepage))
    return dict(parser["Data"]), codepage


def main():
    catalogue = configparser.ConfigParser(interpolation=None)
    catalogue.read_string((LANGUAGES / "Language.INI").read_bytes().decode("latin-1"))
    files = catalogue["Files"]
    for n in range(int(files["Files"])):
        name = files[f"File{n}"]
        folder_name = pathlib.Path(name).stem
        words, codepage = read_language(LANGUAGES / name)
        words.update(TITLES[folder_name])
        words.update(NAMES[folder_name])
        folder = TOP / "examples" / folder_name
        folder.mkdir(parents=True, exist_ok=True)
        for example, text in EXAMPLES.items():
            program = text.format(**words).replace("\n", "\r\n")
            (folder / f"{example}.trv").write_bytes(program.encode(codepage))


if __name__ == "__main__":
    main()
