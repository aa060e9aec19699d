file(WRITE ${STORE} "this is not an SQLite database, just text that got in the way\n")
