null.o: /dev/null /usr/include/stdc-predef.h \
 /work/wt/engineorder/tests/IncludeRulesFixture/engine/core/Base.h
